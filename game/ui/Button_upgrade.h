// The three-state upgrade button of the ship and weapon panels: pay with gold, upgrade for free by
// watching a video when the gold is short, or show that the top level is reached.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/BigInteger.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Text;
struct PointerEventData;
}  // namespace engine

namespace game {

class Button_upgrade : public engine::Behaviour {
 public:
  // The states, which are also the indices of the child buttons in _btPool.
  static constexpr int32_t kFree = 0;
  static constexpr int32_t kPrice = 1;
  static constexpr int32_t kMax = 2;

  // Shows state p_type (kPrice or kMax) at p_price; a price the gold does not cover offers the free
  // upgrade instead.
  void Set(int32_t p_type, const BigInteger& p_price);
  // The upgrade action: a tap on the price button runs it, and so does a watched video.
  void SetCallback(const std::function<void()>& p_callback);
  // What a watched video does instead of granting the price and running the upgrade action: for
  // an upgrade whose paid form also changes what the gold bought (a weapon's sell price).
  void SetFreeCallback(std::function<void()> p_callback) { freeCallback_ = std::move(p_callback); }
  // Finds the three child buttons; runs on the first Set or SetCallback.
  void Init();
  void ClickFreeUpgrade(const engine::PointerEventData& p_data);
  // The video was watched: the price is granted, then spent by the upgrade action.
  void ADfinishCallback();
  // A video still playing when the button goes away pays nothing.
  void OnDisable() override;

  int32_t state() const { return state_; }

 private:
  engine::GameObject* Child(int32_t p_state) const;

  engine::Ref<engine::Text> _price;
  engine::Ref<engine::Text> _freePrice;
  std::vector<engine::Ref<engine::GameObject>> _btPool;
  BigInteger _free_gold_count;
  std::function<void()> freeCallback_;
  int32_t state_ = kPrice;
  bool initialized_ = false;
};

}  // namespace game
