// The time-level panel: two lines on how the levels grow harder, and a close button.
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_timeLevel : public ClosablePanel {
 public:
  View_timeLevel() { closeSound_ = false; }
  void Awake() override;
};

}  // namespace game
