// A component that receives every pointer and selection event the UI toolkit delivers to its widget.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/EventData.h"

namespace engine {

// Base for widgets that react to input: each handler does nothing by default, so a subclass
// overrides just the events it needs, as Button does for down, up and click. Canvas counts an
// enabled trigger as catching the pointer, so even a plain one makes its widget a raycast hit and
// keeps the pointer from widgets drawn beneath it.
class EventTrigger : public Behaviour {
 public:
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnDrop(const PointerEventData&) {}
  virtual void OnScroll(const PointerEventData&) {}
  virtual void OnUpdateSelected(const BaseEventData&) {}
  virtual void OnSelect(const BaseEventData&) {}
  virtual void OnDeselect(const BaseEventData&) {}
  virtual void OnMove(const AxisEventData&) {}
  virtual void OnInitializePotentialDrag(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnSubmit(const BaseEventData&) {}
  virtual void OnCancel(const BaseEventData&) {}
};

}  // namespace engine
