// The logo screen at start: it takes the host's splash away and, after a short grace, leads on to
// the main screen at the first tap.
#pragma once

#include "engine/Routine.h"
#include "game/ui/ViewPanel.h"

namespace game {

class View_logo : public ViewPanel {
 public:
  static constexpr float kTapGrace = 0.5f;

  void Start() override;
  // Hides the logo and shows the main screen.
  void OnClick();
  // Back asks before quitting.
  bool OnBackKey() override;

 private:
  engine::Routine Intro();
};

}  // namespace game
