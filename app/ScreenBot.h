// The built-in player's hands between levels: it taps the screens as a player would (the logo, the
// start area, the ship panel's upgrades, tutorial pages, the revive video, the result's collect,
// the close buttons of pop-ups). It only presses and releases the pointer on widgets.
#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "RewardBot.h"

#include <string>

namespace engine {
class GameObject;
}

namespace app {

class ScreenBot {
 public:
  // Before a frame: true when the bot used the pointer this frame (a press or its release); false
  // when no screen wants a tap, so the autopilot may steer the ship.
  bool Drive();
  // A screen has not reacted to many taps on the same widget: the bot cannot go on.
  bool Stuck() const { return stuck_; }
  // At the end of a run: the bot still takes the result back and closes pop-ups, but on the main
  // screen it buys nothing and starts no level.
  void SetResting(bool resting) { resting_ = resting; }
  // A player who has not found the ship panel and the armoury yet: nothing is bought but what a
  // tutorial page asks for.
  void SetBuying(bool buying) { buying_ = buying; }
  RewardBot& rewards() { return rewards_; }

 private:
  engine::GameObject* NextTarget() const;
  engine::GameObject* MainScreenTarget() const;
  bool WaitsForCoins();
  void Press(engine::GameObject& widget);

  bool pressing_ = false;
  engine::Vector2 pressedAt_;
  engine::Ref<engine::GameObject> lastTarget_;
  int sameTargetTaps_ = 0;
  int cooldown_ = 0;
  RewardBot rewards_;
  bool resting_ = false;
  bool buying_ = true;
  bool stuck_ = false;
  int coinWaitFrames_ = 0;
};

}  // namespace app
