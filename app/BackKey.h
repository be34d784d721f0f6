// The back key (Escape on the desktop), as a phone's back button: the topmost shown screen or
// pop-up says what it does there.
#pragma once

namespace app {

void BackKey();

}  // namespace app
