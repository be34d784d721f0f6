// The question before the game closes, asked by back on the main screen and the logo: quit, or
// stay (its close button, and back again).
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_quit : public ClosablePanel {
 public:
  void Awake() override;
  // Shows the question; nothing without the screens.
  static void Ask();
  void ClickQuitCallback();
};

}  // namespace game
