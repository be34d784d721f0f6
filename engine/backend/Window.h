// The desktop window: a GLFW window with an OpenGL ES 2 context, whose mouse is the finger.
#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <string>

struct GLFWwindow;

namespace engine {

// The game's 9:16 picture inside the framebuffer, in framebuffer pixels (origin bottom left).
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The 9:16 picture centred in a framebuffer of this size; what is left over becomes bars.
inline Viewport FitGamePicture(int framebufferWidth, int framebufferHeight) {
  const int width = framebufferWidth < framebufferHeight * 9 / 16 ? framebufferWidth : framebufferHeight * 9 / 16;
  const int height = width * 16 / 9;
  return {(framebufferWidth - width) / 2, (framebufferHeight - height) / 2, width, height};
}

struct WindowOptions {
  int width = 540;  // screen coordinates; the framebuffer may be larger on high-DPI screens
  int height = 960;
  bool visible = true;
};

class Window {
 public:
  // Null, with the reason in `error`, when no window can be opened (no display, no GL ES 2).
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool CloseRequested() const;
  // Feeds the mouse, Escape and resizes to the engine; call once per frame.
  void PollEvents();
  void SwapBuffers();
  double Seconds() const;  // monotonic
  int FramebufferWidth() const { return framebufferWidth_; }
  int FramebufferHeight() const { return framebufferHeight_; }
  const Viewport& GameViewport() const { return viewport_; }

 private:
  explicit Window(GLFWwindow* handle);
  void UpdateViewport();
  void OnMouseButton(int button, int action);
  void OnCursor(double x, double y);
  Vector2 ToGamePixels(double x, double y) const;
  void OnKey(int key, int action);

  GLFWwindow* handle_;
  int framebufferWidth_ = 0;
  int framebufferHeight_ = 0;
  Viewport viewport_;
};

}  // namespace engine
