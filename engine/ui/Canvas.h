// The root of the UI: a 1080 × 1920 reference canvas scaled to the screen, drawn into a draw list
// in hierarchy order, with the pointer's events delivered to its widgets.
#pragma once

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

class DrawList;
class GameObject;

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  // Screen pixels per canvas pixel; the canvas keeps its shape, centred on a screen of another shape.
  static float ScaleFactor();
  static Vector2 ScreenToCanvas(Vector2 screen);
  static Vector2 CanvasToScreen(Vector2 canvas);
  // The screen pixel at the middle of `widget`: where a finger taps it.
  static Vector2 ScreenPointOf(const GameObject& widget);

  // Clears `list` and fills it with the quads of every visible widget, depth first.
  void Build(DrawList& list);
  // The topmost visible widget at `point` (canvas pixels) that catches the pointer, or null.
  GameObject* Raycast(Vector2 point) const;
  // The pointer is over a widget, or holds a press that began on one: the field should not steer.
  bool IsPointerOverUi() const;

  void Update() override;

 private:
  UiEventSystem events_;
};

}  // namespace engine
