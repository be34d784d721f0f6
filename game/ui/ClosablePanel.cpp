// Close buttons.
#include "game/ui/ClosablePanel.h"

#include "game/core/AudioManager.h"

namespace game {

void ClosablePanel::Awake() {
  OnTap(Widget("bt_close"), [this] { ClickCloseCallback(); });
  if (hideWhenCreated_) Hide();
}

void ClosablePanel::ClickCloseCallback() {
  if (closeSound_) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("Sound_ui_dianji");
  }
  Hide();
}

}  // namespace game
