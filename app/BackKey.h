// The back key (Escape on the desktop), as a phone's back button: it closes the settings panel or
// the open tutorial page, or pauses a running level on the settings panel.
#pragma once

namespace app {

void BackKey();
// Shows the settings panel over a running level (which pauses it); nothing otherwise.
void PauseRunningLevel();

}  // namespace app
