// How a run ends: the save a stop signal or a closed window makes, and the exit status that tells a
// script about a stop signal or about saves that failed.
#pragma once

namespace app {

// `status`: what the loop returned. A stop signal saves first and ends with 128 + the signal's
// number; a headless run in which a save failed says so in one line and ends with 1.
int FinishRun(int status, bool windowed);

}  // namespace app
