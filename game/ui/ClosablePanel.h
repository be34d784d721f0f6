// A pop-up panel that its close button ("bt_close") hides; the base of the pop-ups whose content
// comes with the meta-game and of the small static panels.
#pragma once

#include "game/ui/ViewPanel.h"

namespace game {

class ClosablePanel : public ViewPanel {
 public:
  void Awake() override;
  // The close button's tap: plays the tap sound unless the screen says otherwise, then hides.
  virtual void ClickCloseCallback();
  // Back closes it as its close button does.
  bool OnBackKey() override;

 protected:
  bool closeSound_ = true;
  // The screen manager shows it once at start so that it exists; it hides itself at once.
  bool hideWhenCreated_ = false;
};

}  // namespace game
