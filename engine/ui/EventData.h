// Event data the UI toolkit hands to widgets: pointer events, selection events, move commands.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

struct BaseEventData {
  GameObject* selected = nullptr;  // the selected widget, if any
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
  Vector2 position;       // canvas pixels of the reference resolution
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // movement since the last event
  PointerButton button = PointerButton::Left;
  int clickCount = 0;
  bool dragging = false;
  GameObject* pointerPress = nullptr;  // the widget the press began on
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
  MoveDirection moveDir = MoveDirection::None;
  Vector2 moveVector;
};

}  // namespace engine
