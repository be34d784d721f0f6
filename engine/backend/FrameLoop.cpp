// The desktop's loop: the window's swap paces it.
#include "engine/backend/FrameLoop.h"

namespace engine {

void RunFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

}  // namespace engine
