// The page calls each frame from its animation frames; the call that starts it never returns, so
// the stack it was called from stays as it is. Each frame's time goes to the page (figures).
#include "engine/backend/FrameLoop.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

std::function<bool()>& Frame() {
  static std::function<bool()> frame;
  return frame;
}

void CallFrame() {
  const double start = emscripten_get_now();
  const bool more = Frame()();
  EM_ASM({ Module.gearfallFrameDone($0); }, emscripten_get_now() - start);
  if (!more) emscripten_cancel_main_loop();
}

}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
  Frame() = std::move(frame);
  emscripten_set_main_loop(CallFrame, 0, 1);
}

}  // namespace engine
