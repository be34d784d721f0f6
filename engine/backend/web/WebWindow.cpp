// The browser's window: the page's canvas with a WebGL context. The first finger on it is the
// finger (later ones are ignored, as on the phone), the mouse still works, Escape is the back key,
// and a hidden page is reported to the platform. The canvas's drawing buffer follows its size on
// the page in device pixels.
#include "engine/backend/Window.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/backend/web/WebServices.h"
#include "engine/platform/Platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr long kNoTouch = -1;
constexpr double kMostPixelRatio = 2.0;

long activeTouch = kNoTouch;

Window*& Current() {
  static Window* window = nullptr;
  return window;
}

// The canvas's size on the page in CSS pixels, and in device pixels.
struct CanvasSize {
  double cssWidth = 1.0;
  double cssHeight = 1.0;
  int width = 1;
  int height = 1;
};

CanvasSize MeasureCanvas() {
  CanvasSize size;
  emscripten_get_element_css_size(kCanvas, &size.cssWidth, &size.cssHeight);
  // Past 2 device pixels per CSS pixel a phone shows no sharper picture, and fill costs three times.
  const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelRatio);
  size.width = std::max(1, static_cast<int>(std::lround(size.cssWidth * ratio)));
  size.height = std::max(1, static_cast<int>(std::lround(size.cssHeight * ratio)));
  return size;
}

// CSS pixels from the canvas's top left to game pixels (bottom left of the picture).
Vector2 GamePixels(const Window& window, double cssX, double cssY) {
  const CanvasSize size = MeasureCanvas();
  const double scaleX = window.FramebufferWidth() / std::max(size.cssWidth, 1.0);
  const double scaleY = window.FramebufferHeight() / std::max(size.cssHeight, 1.0);
  const Viewport& picture = window.GameViewport();
  return {static_cast<float>(cssX * scaleX - picture.x),
          static_cast<float>((window.FramebufferHeight() - cssY * scaleY) - picture.y)};
}

const EmscriptenTouchPoint* ActiveTouch(const EmscriptenTouchEvent& event) {
  for (int i = 0; i < event.numTouches; ++i) {
    if (event.touches[i].identifier == activeTouch) return &event.touches[i];
  }
  return nullptr;
}

// Returning true keeps the page from scrolling, zooming or selecting, and from making mouse
// events of the same touch.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
  const Window* window = Current();
  if (window == nullptr) return EM_TRUE;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART && activeTouch == kNoTouch) {
    for (int i = 0; i < event->numTouches; ++i) {
      if (!event->touches[i].isChanged) continue;
      activeTouch = event->touches[i].identifier;
      Input::Press(GamePixels(*window, event->touches[i].targetX, event->touches[i].targetY));
      break;
    }
    return EM_TRUE;
  }
  const EmscriptenTouchPoint* touch = ActiveTouch(*event);
  if (touch == nullptr || !touch->isChanged) return EM_TRUE;
  const Vector2 position = GamePixels(*window, touch->targetX, touch->targetY);
  if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
    Input::Move(position);
  } else {
    Input::Release(position);
    activeTouch = kNoTouch;
  }
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
  const Window* window = Current();
  if (window == nullptr || event->button != 0 || activeTouch != kNoTouch) return EM_FALSE;
  const Vector2 position = GamePixels(*window, event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) Input::Press(position);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) Input::Move(position);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) Input::Release(position);
  return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void*) {
  if (std::strcmp(event->key, "Escape") != 0) return EM_FALSE;
  Input::PressBack();
  return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  Platform::SetVisible(!event->hidden);
  return EM_FALSE;
}

void ListenToThePage() {
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions&, std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.majorVersion = 1;  // WebGL 1 is GL ES 2
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    if (error != nullptr) *error = "the browser gives no WebGL context";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<Window> window(new Window(nullptr));
  return window;
}

Window::Window(GLFWwindow* handle) : handle_(handle) {
  Current() = this;
  InstallWebServices();
  ListenToThePage();
  UpdateViewport();
}

Window::~Window() {
  Current() = nullptr;
  Platform::SetBackend(nullptr);
}

bool Window::CloseRequested() const { return false; }

void Window::PollEvents() { UpdateViewport(); }

void Window::SwapBuffers() {}  // the browser shows the frame when the callback returns

double Window::Seconds() const { return emscripten_get_now() / 1000.0; }

// Follows the page: the canvas's drawing buffer matches its size on screen in device pixels.
void Window::UpdateViewport() {
  const CanvasSize size = MeasureCanvas();
  if (size.width != framebufferWidth_ || size.height != framebufferHeight_) {
    emscripten_set_canvas_element_size(kCanvas, size.width, size.height);
    framebufferWidth_ = size.width;
    framebufferHeight_ = size.height;
  }
  viewport_ = FitGamePicture(framebufferWidth_, framebufferHeight_);
  Screen::SetSize(viewport_.width, viewport_.height);
}

}  // namespace engine
