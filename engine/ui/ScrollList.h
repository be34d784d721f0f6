// A list that recycles: a pool of item objects just big enough to fill its rectangle, each re-bound
// to the data index that scrolls into its place. It runs down (vertical) or across (horizontal).
// Dragging scrolls it, clamped at both ends; let go while moving and it glides on, slowing down,
// then (with snapping on) settles with an item at its start edge. Its rectangle clips the items.
// It moves in real time, so it also scrolls while the game clock stands still.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/EventTrigger.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;

class ScrollList : public EventTrigger {
 public:
  enum class Axis { Vertical, Horizontal };
  // Gliding speed is multiplied by this each second; below kRestSpeed the list stops (or snaps).
  static constexpr float kGlideDecay = 0.135f;
  static constexpr float kRestSpeed = 60.0f;  // list pixels per second
  static constexpr float kSnapSeconds = 0.2f;

  // Makes the widgets of one pooled item (once per item); the list places the item itself.
  using ItemBuilder = std::function<void(GameObject& item)>;
  // Shows the data at `index` in `item`: called whenever an item takes on another index.
  using ItemBinder = std::function<void(GameObject& item, int index)>;

  void SetItemBuilder(ItemBuilder build) { build_ = std::move(build); }
  void SetItemBinder(ItemBinder bind);
  Axis GetAxis() const { return axis_; }
  void SetAxis(Axis axis);
  // An item's length along the axis, canvas pixels, above zero.
  float ItemSize() const { return itemSize_; }
  void SetItemSize(float size);
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool Snap() const { return snap_; }
  void SetSnap(bool snap) { snap_ = snap; }
  int ItemCount() const { return count_; }
  // New data: every shown item is bound again.
  void SetItemCount(int count);

  // Pixels the content has moved from its start (up, or to the left); 0 shows the first item first.
  float ScrollPosition() const { return scroll_; }
  // Jumps there at once, stopping any glide or scroll animation.
  void SetScrollPosition(float position);
  float MaxScrollPosition() const;
  // The scroll position that puts the point `itemOffset` of item `index` (0 its start edge, 0.5 its
  // middle) at the point `viewOffset` of the viewport, clamped to the ends.
  float PositionOf(int index, float viewOffset, float itemOffset) const;
  // Scrolls to PositionOf(...) over `seconds` (ease-out sine); 0 seconds jumps.
  void ScrollTo(int index, float viewOffset, float itemOffset, float seconds);
  // Gliding, snapping or scrolling to a place.
  bool IsMoving() const { return motion_ != Motion::None; }
  int PoolSize() const { return static_cast<int>(pool_.size()); }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void Update() override;

 private:
  enum class Motion { None, Glide, Animate };

  float Pitch() const { return itemSize_ + spacing_; }
  float ViewportLength() const;
  // Pointer movement along the axis, in list pixels, signed so that it grows the scroll position.
  float AlongAxis(Vector2 canvasDelta) const;
  void AnimateTo(float target, float seconds);
  void Glide(float dt);
  void Animate(float dt);
  void Place(float position);
  // Grows the pool to fill the viewport; true when it grew (every slot then shows another index).
  bool FillPool();
  void Refresh(bool rebindAll);
  void Lay(GameObject& item, int index) const;

  ItemBuilder build_;
  ItemBinder bind_;
  std::vector<Ref<GameObject>> pool_;
  std::vector<int> bound_;  // the index each pooled item shows, -1 for none
  Axis axis_ = Axis::Vertical;
  float itemSize_ = 100.0f;
  float spacing_ = 0.0f;
  bool snap_ = false;
  int count_ = 0;
  float scroll_ = 0.0f;
  float dragStartScroll_ = 0.0f;
  float dragScale_ = 1.0f;  // canvas pixels per list pixel, taken when a drag begins
  Vector2 dragStartPointer_;
  double lastDragTime_ = 0.0;
  float lastDragScroll_ = 0.0f;
  float velocity_ = 0.0f;  // list pixels per second
  Motion motion_ = Motion::None;
  float animFrom_ = 0.0f;
  float animTo_ = 0.0f;
  float animSeconds_ = 0.0f;
  float animTime_ = 0.0f;
};

}  // namespace engine
