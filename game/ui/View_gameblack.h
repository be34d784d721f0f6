// The slow-motion overlay shown while the finger is lifted during a level: the game clock crawls.
#pragma once

#include "game/ui/ViewPanel.h"

namespace game {

class View_gameblack : public ViewPanel {
 public:
  static constexpr float kSlowClock = 0.15f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
