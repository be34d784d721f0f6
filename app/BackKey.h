// The back key (Escape on the desktop), as a phone's back button: the topmost shown screen or
// pop-up says what it does there.
#pragma once

namespace app {

void BackKey();
// Shows the settings panel over a running level (which pauses it); nothing otherwise.
void PauseRunningLevel();

}  // namespace app
