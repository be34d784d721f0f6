// Runs the program's frames: on the desktop a plain loop; in a browser each frame is a callback of
// the page's animation frames, because a page shows nothing until the program gives control back.
#pragma once

#include <functional>

namespace engine {

// Calls `frame` until it returns false. In a browser it never returns: the page keeps calling it,
// and the caller's locals live on.
void RunFrameLoop(std::function<bool()> frame);

}  // namespace engine
