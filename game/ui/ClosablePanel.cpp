// Close buttons.
#include "game/ui/ClosablePanel.h"

namespace game {

// Wires the close button and sends both its tap and the back key through the virtual
// ClickCloseCallback.
void ClosablePanel::Awake() {
  OnTap(Widget("bt_close"), [this] { ClickCloseCallback(); });
  if (hideWhenCreated_) Hide();
}

void ClosablePanel::ClickCloseCallback() {
  if (closeSound_) {
    PlayTapSound();
  }
  Hide();
}

bool ClosablePanel::OnBackKey() {
  ClickCloseCallback();
  return true;
}

}  // namespace game
