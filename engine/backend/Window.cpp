// GLFW window, GL ES 2 context, and the mapping of mouse and keys onto the engine's pointer.
#include "engine/backend/Window.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/backend/DesktopPlatform.h"
#include "engine/platform/Platform.h"

#include <GLFW/glfw3.h>

#include <algorithm>

namespace engine {
namespace {

// Opens a GLFW window and turns its callbacks into calls on Input, Platform and Screen. Open
// creates the window and makes its context current before the constructor registers the callbacks.
// From then on PollEvents drives everything: GLFW runs the callbacks inside it, and the viewport
// is measured again afterwards. Mouse positions pass through ToGamePixels, which relies on the
// framebuffer size and viewport last stored by UpdateViewport.
constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;

Window* FromHandle(GLFWwindow* handle) { return static_cast<Window*>(glfwGetWindowUserPointer(handle)); }

void LogGlfwError(int code, const char* description) { Log::Warning("window: GLFW error {}: {}", code, description); }

// Installed while a window is open: the clipboard needs GLFW.
DesktopPlatform& Desktop() {
  // A function static outlives each window, so the pointer handed to Platform stays valid for as
  // long as a window is open.
  static DesktopPlatform desktop;
  return desktop;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  // GLFW accepts an error callback before glfwInit, so a failing init is logged too.
  glfwSetErrorCallback(LogGlfwError);
  if (glfwInit() != GLFW_TRUE) {
    if (error != nullptr) *error = "no display to open a window on";
    return nullptr;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  GLFWwindow* handle = glfwCreateWindow(options.width, options.height, "Gearfall", nullptr, nullptr);
  if (handle == nullptr) {
    // No Window exists yet whose destructor would end GLFW, so the failure path does it here.
    glfwTerminate();
    if (error != nullptr) *error = "no OpenGL ES 2 context";
    return nullptr;
  }
  glfwMakeContextCurrent(handle);
  glfwSwapInterval(1);
  std::unique_ptr<Window> window(new Window(handle));
  return window;
}

Window::Window(GLFWwindow* handle) : handle_(handle) {
  // The captureless callbacks below find their Window through this pointer, so it is set before
  // they are registered.
  glfwSetWindowUserPointer(handle_, this);
  // The smallest window is 180 by 320 screen units; there is no upper limit.
  glfwSetWindowSizeLimits(handle_, kAspectWidth * 20, kAspectHeight * 20, GLFW_DONT_CARE, GLFW_DONT_CARE);
  glfwSetMouseButtonCallback(
      handle_, [](GLFWwindow* h, int button, int action, int) { FromHandle(h)->OnMouseButton(button, action); });
  glfwSetCursorPosCallback(handle_, [](GLFWwindow* h, double x, double y) { FromHandle(h)->OnCursor(x, y); });
  glfwSetKeyCallback(handle_, [](GLFWwindow* h, int key, int, int action, int) { FromHandle(h)->OnKey(key, action); });
  glfwSetWindowFocusCallback(handle_, [](GLFWwindow*, int focused) { Platform::SetFocus(focused == GLFW_TRUE); });
  glfwSetWindowIconifyCallback(handle_,
                               [](GLFWwindow*, int iconified) { Platform::SetVisible(iconified != GLFW_TRUE); });
  Platform::SetBackend(&Desktop());
  // Fills in the viewport and Screen size before the first PollEvents.
  UpdateViewport();
}

Window::~Window() {
  Platform::SetBackend(nullptr);
  // Focus and visibility are reported as true again, so a window closed while minimised does not
  // leave its last report standing.
  Platform::SetFocus(true);
  Platform::SetVisible(true);
  glfwDestroyWindow(handle_);
  glfwTerminate();
}

bool Window::CloseRequested() const { return glfwWindowShouldClose(handle_) == GLFW_TRUE; }

void Window::PollEvents() {
  glfwPollEvents();
  UpdateViewport();
}

void Window::SwapBuffers() { glfwSwapBuffers(handle_); }

double Window::Seconds() const { return glfwGetTime(); }

void Window::UpdateViewport() {
  glfwGetFramebufferSize(handle_, &framebufferWidth_, &framebufferHeight_);
  viewport_ = FitGamePicture(framebufferWidth_, framebufferHeight_);
  Screen::SetSize(viewport_.width, viewport_.height);
}

void Window::OnMouseButton(int button, int action) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;  // one finger: other buttons do nothing
  double x = 0.0;
  double y = 0.0;
  // GLFW's button callback carries no position, so the cursor is asked for it.
  glfwGetCursorPos(handle_, &x, &y);
  const Vector2 position = ToGamePixels(x, y);
  if (action == GLFW_PRESS) Input::Press(position);
  if (action == GLFW_RELEASE) Input::Release(position);
}

void Window::OnCursor(double x, double y) { Input::Move(ToGamePixels(x, y)); }

// Window coordinates (top left, screen units) to game pixels (bottom left of the picture).
Vector2 Window::ToGamePixels(double x, double y) const {
  int windowWidth = 1;
  int windowHeight = 1;
  glfwGetWindowSize(handle_, &windowWidth, &windowHeight);
  // The max keeps a window of zero size from dividing by zero.
  const double scaleX = static_cast<double>(framebufferWidth_) / std::max(windowWidth, 1);
  const double scaleY = static_cast<double>(framebufferHeight_) / std::max(windowHeight, 1);
  const double pixelX = x * scaleX - viewport_.x;
  // Flips y, then subtracts the bar. With a 540 by 960 window, a 1080 by 1920 framebuffer and no
  // bars, (135, 240) becomes (270, 1440). Points in the bars fall outside the picture, below zero
  // or past its size.
  const double pixelY = (framebufferHeight_ - y * scaleY) - viewport_.y;
  return {static_cast<float>(pixelX), static_cast<float>(pixelY)};
}

void Window::OnKey(int key, int action) {
  // Only the press counts: GLFW's repeats of a held key and its release are ignored.
  if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) Input::PressBack();
}

}  // namespace engine
