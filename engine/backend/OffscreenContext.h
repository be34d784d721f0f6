// A GL ES 2 context that draws into memory instead of a window, through EGL on Mesa's surfaceless
// platform: render tests and screenshots on machines without a display.
#pragma once

#include "engine/backend/Window.h"

#include <memory>
#include <string>

namespace engine {

// Current on the calling thread from Open until it is destroyed (or another is opened).
class OffscreenContext {
 public:
  // Null, with the reason in `error`, when EGL, the surfaceless platform or an ES 2 context is missing.
  static std::unique_ptr<OffscreenContext> Open(int width, int height, std::string* error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The whole surface.
  Viewport Picture() const { return {0, 0, width_, height_}; }

 private:
  OffscreenContext(void* display, void* surface, void* context, int width, int height);

  void* display_;  // EGL handles, kept opaque so that EGL stays out of this header
  void* surface_;
  void* context_;
  int width_;
  int height_;
};

}  // namespace engine
