// Turns the pointer and selection events of a widget into callback lists that screens subscribe to.
#pragma once

#include "engine/CallbackList.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
// A screen fetches the adapter of an object with Get and subscribes to the public lists; each
// event override then hands its data to the list of the same name through Raise. Pointer and drag
// events carry PointerEventData, a move carries AxisEventData, and selection, submit and cancel
// carry BaseEventData. The data is passed by reference down to the subscribers, with no copy made
// on the way here.
class GameObject;
}

namespace game {

using PointEventDataDelegate = engine::CallbackList<const engine::PointerEventData&>;
using BaseEventDataDelegate = engine::CallbackList<const engine::BaseEventData&>;
using AxisEventDataDelegate = engine::CallbackList<const engine::AxisEventData&>;

class UIEventListener : public engine::EventTrigger {
 public:
  // The adapter on `go`, added on first use: each object has at most one.
  static UIEventListener* Get(engine::GameObject& go);

  PointEventDataDelegate onPointerEnter;
  PointEventDataDelegate onPointerExit;
  PointEventDataDelegate onPointerDown;
  PointEventDataDelegate onPointerUp;
  PointEventDataDelegate onPointerClick;
  // Raised by the same click as onPointerClick and right after it, so a handler subscribed to both
  // lists runs twice for one click.
  engine::CallbackList<> onPointerClickNoParameter;
  PointEventDataDelegate onDrag;
  PointEventDataDelegate onDrop;
  PointEventDataDelegate onScroll;
  BaseEventDataDelegate onUpdateSelected;
  BaseEventDataDelegate onSelect;
  BaseEventDataDelegate onDeselect;
  AxisEventDataDelegate onMove;
  PointEventDataDelegate onInitializePotentialDrag;
  PointEventDataDelegate onBeginDrag;
  PointEventDataDelegate onEndDrag;
  BaseEventDataDelegate onSubmit;
  BaseEventDataDelegate onCancel;

  // The overrides do not call on to EventTrigger, so whatever the base class does for these events
  // by itself does not run on this adapter.
  void OnPointerEnter(const engine::PointerEventData& data) override { Raise(onPointerEnter, data); }
  void OnPointerExit(const engine::PointerEventData& data) override { Raise(onPointerExit, data); }
  void OnPointerDown(const engine::PointerEventData& data) override { Raise(onPointerDown, data); }
  void OnPointerUp(const engine::PointerEventData& data) override { Raise(onPointerUp, data); }
  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override { Raise(onDrag, data); }
  void OnDrop(const engine::PointerEventData& data) override { Raise(onDrop, data); }
  void OnScroll(const engine::PointerEventData& data) override { Raise(onScroll, data); }
  void OnUpdateSelected(const engine::BaseEventData& data) override { Raise(onUpdateSelected, data); }
  void OnSelect(const engine::BaseEventData& data) override { Raise(onSelect, data); }
  void OnDeselect(const engine::BaseEventData& data) override { Raise(onDeselect, data); }
  void OnMove(const engine::AxisEventData& data) override { Raise(onMove, data); }
  void OnInitializePotentialDrag(const engine::PointerEventData& data) override {
    Raise(onInitializePotentialDrag, data);
  }
  void OnBeginDrag(const engine::PointerEventData& data) override { Raise(onBeginDrag, data); }
  void OnEndDrag(const engine::PointerEventData& data) override { Raise(onEndDrag, data); }
  void OnSubmit(const engine::BaseEventData& data) override { Raise(onSubmit, data); }
  void OnCancel(const engine::BaseEventData& data) override { Raise(onCancel, data); }

 private:
  // A template because the lists differ in the data they carry; the compiler rejects a list paired
  // with the wrong event type.
  template <typename List, typename Data>
  static void Raise(const List& list, const Data& data) {
    // Many widgets have subscribers for just a few events, so an empty list costs one test.
    if (!list.Empty()) list.Invoke(data);
  }
};

}  // namespace game
