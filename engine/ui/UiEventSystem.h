// Pointer dispatch for one canvas: each frame turns the pointer into down, up, click, enter, exit
// and drag events for the widgets under it.
#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventData.h"

namespace engine {

class Canvas;
class EventTrigger;
class GameObject;

class UiEventSystem {
 public:
  // How far (canvas pixels) a held pointer moves before the press turns into a drag.
  static constexpr float kDragThreshold = 12.0f;

  // Reads the pointer once and delivers this frame's events.
  void Process(const Canvas& canvas);
  // A press that began over a widget is still held.
  bool HoldsPressFromUi() const;

 private:
  using Handler = void (EventTrigger::*)(const PointerEventData&);
  bool PointerChanged(Vector2 position) const;
  static GameObject* HandlerOf(GameObject* hit, const GameObject& canvas);
  static GameObject* DragTargetOf(GameObject* hit, GameObject* pressed);
  static void Send(GameObject* target, Handler handler, const PointerEventData& data);

  void Hover(GameObject* handler, const PointerEventData& data);
  void Press(GameObject* hit, GameObject* handler, PointerEventData& data);
  void TrackDrag(PointerEventData& data);
  void Release(GameObject* handler, PointerEventData& data);

  Ref<GameObject> hovered_;
  Ref<GameObject> pressHit_;
  Ref<GameObject> pressed_;
  Ref<GameObject> dragged_;
  Vector2 pressPosition_;
  Vector2 lastPosition_;
  bool pressOverUi_ = false;
  bool dragging_ = false;
};

}  // namespace engine
