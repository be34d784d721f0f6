// The cash activity's balance screen; its phases come with the meta-game.
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_money : public ClosablePanel {
 public:
  View_money() { hideWhenCreated_ = true; }
  using ViewPanel::Show;
  // The main screen's money button opens it with p_auto false; the automatic opening comes with the
  // cash activity.
  void Show(bool /*p_auto*/) { Show(); }
};

}  // namespace game
