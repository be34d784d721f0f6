// The catcher on a gold counter: takes in the coins that reach it and only then credits their gold.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/enemy/GoldPoolView.h"

#include <string_view>

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class GoldPool : public engine::Component {
 public:
  static constexpr std::string_view kCoinMark = "jinbi";

  GoldPoolView type = GoldPoolView::MainView;
  engine::Ref<engine::GameObject> gold_pos;  // where the catcher places itself (the counter on its screen)
  engine::Ref<engine::GameObject> goldIcon;  // pulses on each catch

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // The main screen's counter hidden: the main screen is left, so nothing stays uncredited.
  void OnDisable() override;

 private:
  void Pulse();
  void Credit(const engine::GameObject& coin);
};

}  // namespace game
