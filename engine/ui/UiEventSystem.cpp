// Pointer dispatch: which widget gets which event, and when a press becomes a drag or a click.
#include "engine/ui/UiEventSystem.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollList.h"

namespace engine {
namespace {

bool HasEventTrigger(const GameObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const auto* trigger = dynamic_cast<const EventTrigger*>(object.GetComponentAt(i));
    if (trigger != nullptr && trigger->Enabled() && !trigger->IsDestroying()) return true;
  }
  return false;
}

}  // namespace

bool UiEventSystem::HoldsPressFromUi() const { return pressOverUi_ && Input::PointerHeld(); }

// A pointer resting where it was, neither pressed nor released, changes nothing for the widgets: the
// walk over them is skipped. Only a hovered widget that went away is looked at again, so that hover
// moves on to what is under the pointer now.
bool UiEventSystem::PointerChanged(Vector2 position) const {
  if (Input::PointerDown() || Input::PointerUp() || Input::PointerHeld()) return true;
  if (position != lastPosition_) return true;
  const GameObject* const hovered = hovered_.Get();
  return hovered != nullptr && !hovered->ActiveInHierarchy();
}

void UiEventSystem::Process(const Canvas& canvas) {
  const Vector2 position = Canvas::ScreenToCanvas(Input::PointerPosition());
  // A finger dragging over the field from a press outside every widget (the ship's steering) can
  // neither click nor drop on one: no need to look for the widget under it every frame.
  if (!Input::PointerDown() && (Input::PointerHeld() || Input::PointerUp()) && !pressOverUi_) {
    lastPosition_ = position;
    return;
  }
  if (!PointerChanged(position)) return;
  GameObject* hit = canvas.Raycast(position);
  GameObject* handler = HandlerOf(hit, canvas.GetGameObject());
  PointerEventData data;
  data.position = position;
  data.delta = position - lastPosition_;
  lastPosition_ = position;

  Hover(handler, data);
  if (Input::PointerDown()) {
    Press(hit, handler, data);
  } else if (Input::PointerHeld() && pressOverUi_) {
    TrackDrag(data);
  }
  if (Input::PointerUp()) Release(handler, data);
}

// A label over a button catches the pointer for the button: events go to the nearest widget up
// the hierarchy that has something listening.
GameObject* UiEventSystem::HandlerOf(GameObject* hit, const GameObject& canvas) {
  for (GameObject* object = hit; object != nullptr && object != &canvas;) {
    if (HasEventTrigger(*object)) return object;
    const Transform* parent = object->GetTransform().Parent();
    object = parent != nullptr ? &parent->GetGameObject() : nullptr;
  }
  return nullptr;
}

GameObject* UiEventSystem::DragTargetOf(GameObject* hit, GameObject* pressed) {
  if (hit != nullptr) {
    if (ScrollList* list = hit->GetComponentInParent<ScrollList>(); list != nullptr && list->IsActiveAndEnabled()) {
      return &list->GetGameObject();
    }
  }
  return pressed;
}

void UiEventSystem::Send(GameObject* target, Handler handler, const PointerEventData& data) {
  if (target == nullptr) return;
  // A callback may deactivate the widget or add listeners to it: check and count as we go.
  for (int i = 0; i < target->ComponentCount() && target->ActiveInHierarchy(); ++i) {
    auto* trigger = dynamic_cast<EventTrigger*>(target->GetComponentAt(i));
    if (trigger != nullptr && trigger->Enabled() && !trigger->IsDestroying()) (trigger->*handler)(data);
  }
}

void UiEventSystem::Hover(GameObject* handler, const PointerEventData& data) {
  if (hovered_.Get() == handler) return;
  Send(hovered_.Get(), &EventTrigger::OnPointerExit, data);
  hovered_ = handler;
  Send(handler, &EventTrigger::OnPointerEnter, data);
}

void UiEventSystem::Press(GameObject* hit, GameObject* handler, PointerEventData& data) {
  pressHit_ = hit;
  pressed_ = handler;
  pressPosition_ = data.position;
  pressOverUi_ = hit != nullptr;
  dragging_ = false;
  dragged_ = nullptr;
  data.delta = {};
  data.pressPosition = data.position;
  data.pointerPress = handler;
  data.clickCount = 0;
  Send(handler, &EventTrigger::OnPointerDown, data);
}

void UiEventSystem::TrackDrag(PointerEventData& data) {
  data.pressPosition = pressPosition_;
  data.pointerPress = pressed_.Get();
  if (!dragging_) {
    if ((data.position - pressPosition_).Length() <= kDragThreshold) return;
    GameObject* target = DragTargetOf(pressHit_.Get(), pressed_.Get());
    if (target == nullptr) return;
    dragging_ = true;
    dragged_ = target;
    data.dragging = true;
    Send(target, &EventTrigger::OnBeginDrag, data);
    // A drag taken by another widget (the list under a button) ends the press without a click.
    if (target != pressed_.Get()) {
      Send(pressed_.Get(), &EventTrigger::OnPointerUp, data);
      pressed_ = nullptr;
      data.pointerPress = nullptr;
    }
  }
  data.dragging = true;
  Send(dragged_.Get(), &EventTrigger::OnDrag, data);
}

void UiEventSystem::Release(GameObject* handler, PointerEventData& data) {
  data.pressPosition = pressPosition_;
  data.pointerPress = pressed_.Get();
  data.dragging = dragging_;
  GameObject* pressed = pressed_.Get();
  Send(pressed, &EventTrigger::OnPointerUp, data);
  if (pressed != nullptr && pressed == handler) {
    data.clickCount = 1;
    Send(pressed, &EventTrigger::OnPointerClick, data);
  }
  if (dragging_) {
    Send(handler, &EventTrigger::OnDrop, data);
    Send(dragged_.Get(), &EventTrigger::OnEndDrag, data);
  }
  pressHit_ = nullptr;
  pressed_ = nullptr;
  dragged_ = nullptr;
  dragging_ = false;
  pressOverUi_ = false;
}

}  // namespace engine
