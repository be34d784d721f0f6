// The seven-day login reward; its rewards come with the meta-game.
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_loginReward : public ClosablePanel {
 public:
  // Opened by the screen manager at start (the day's reward not yet taken): when it closes it leads
  // on to the idle income. ("auto" in the screen flow; a C++ keyword.)
  static inline bool auto_ = false;
};

}  // namespace game
