// The one pointer (the finger, or the mouse standing in for it), sampled once per frame.
#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace engine {

enum class PointerEventKind { Press, Move, Release, Back };

struct PointerEvent {
  PointerEventKind kind;
  Vector2 position;  // screen pixels (see Screen), origin at the bottom left
};

struct InputState {
  bool down = false;  // pressed this frame
  bool held = false;
  bool up = false;    // released this frame
  bool back = false;  // the back key (Escape on the desktop) went down this frame
  Vector2 position;
  bool multiTouchEnabled = true;
  std::vector<PointerEvent> queued;

  // Applies the events queued since the last frame (engine's input step).
  void BeginFrame();
};

class Input {
 public:
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vector2 PointerPosition();
  static bool BackPressed();
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Backends and tests feed the pointer; events take effect at the next frame's input step.
  static void Press(Vector2 position);
  static void Move(Vector2 position);
  static void Release(Vector2 position);
  static void PressBack();
};

}  // namespace engine
