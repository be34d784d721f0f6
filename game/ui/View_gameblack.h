// The slow-motion overlay shown while the finger is lifted during a level: the game clock crawls.
#pragma once

#include "game/ui/ViewPanel.h"

namespace game {

class View_gameblack : public ViewPanel {
 public:
  static constexpr float kSlowClock = 0.15f;

  // Shows while the ship's finger is lifted; called once the panel is made (it wakes only when shown).
  void ListenToTheShip();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SlowMotionChanged(int32_t p_shown);
};

}  // namespace game
