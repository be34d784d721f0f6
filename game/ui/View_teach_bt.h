// The tutorial highlight: a dimmer over the main screen with one of its buttons lifted above it and a
// pointing hand, so that the player taps that button. The dimmer only lets go when that button is
// not there to tap.
#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/SingleInstance.h"
#include "game/ui/ViewPanel.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class View_teach_bt : public ViewPanel, public SingleInstance<View_teach_bt> {
 public:
  static constexpr int32_t kButtons = 7;
  static constexpr int32_t kMoneyButton = 6;
  static constexpr int32_t kMoneyHint = 103;  // "Tap here to see the event and your points"
  static constexpr engine::Vector2 kHandOffset{0.0f, 150.0f};

  using Buttons = std::array<engine::GameObject*, kButtons>;

  engine::Ref<engine::GameObject> btP_teach;
  engine::Ref<engine::GameObject> shou;
  engine::Ref<engine::Text> text;
  std::array<engine::Ref<engine::GameObject>, kButtons> teach_bts;
  std::array<engine::Ref<engine::GameObject>, kButtons> teach_bts_parent;
  int32_t btIndex = 0;

  // When created: registers, binds its widgets, listens to its dimmer and hides itself.
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The buttons that can be highlighted, by index, before the first SetTeach; without them it takes
  // the main screen's.
  void SetButtons(const Buttons& p_buttons);
  void SetTeach(int32_t p_btIndex);
  // The highlighted button was tapped (its own action runs too).
  void ClickCallback();
  // A tap on the dimmer.
  void closeCallback();
  bool OnBackKey() override;

 private:
  // Where a lifted button sat, to put it back as it was.
  struct Seat {
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta;
  };

  void TakeButtons();
  void ListenToTaps(engine::GameObject& button);
  void Lift(int32_t p_btIndex);
  void PutBack(int32_t p_btIndex);

  bool subscribed_ = false;
  std::array<Seat, kButtons> seats_;
};

}  // namespace game
