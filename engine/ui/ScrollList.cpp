// Recycling: which pooled item shows which index, where it sits, and scrolling by drag, glide,
// snap and animated scrolls.
#include "engine/ui/ScrollList.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A release this long after the last movement is a stop, not a fling.
constexpr double kStaleDragSeconds = 0.1;
// How much of each new drag speed sample counts against the running estimate.
constexpr float kVelocityWeight = 0.6f;

}  // namespace

// Shows a long list with few objects: changes to the data, the measures or the scroll position end
// in Refresh, which grows the pool, clamps the position, then lays out and binds the items in
// view. Drags, glides and animations all scroll through Place, and motion_ tells Update which of
// the last two to run. A drag stops both and measures its speed for Glide to use on release; Glide
// may then start an animation to snap.
void ScrollList::SetItemBinder(ItemBinder bind) {
  bind_ = std::move(bind);
  Refresh(true);
}

void ScrollList::SetAxis(Axis axis) {
  axis_ = axis;
  Refresh(true);
}

void ScrollList::SetItemSize(float size) {
  // The negated test refuses NaN too. Pitch stays above zero this way, which the divisions by it
  // rely on.
  if (!(size > 0.0f)) {
    Log::Error("{}: scroll list item size must be above zero, not {}", GetGameObject().Name(), size);
    return;
  }
  itemSize_ = size;
  Refresh(false);
}

void ScrollList::SetSpacing(float spacing) {
  spacing_ = std::max(spacing, 0.0f);
  Refresh(false);
}

void ScrollList::SetItemCount(int count) {
  count_ = std::max(count, 0);
  Refresh(true);
}

void ScrollList::SetScrollPosition(float position) {
  // Place leaves motion_ alone because glides and animations use it too, so a jump has to stop
  // them here.
  motion_ = Motion::None;
  Place(position);
}

void ScrollList::Place(float position) {
  scroll_ = position;
  Refresh(false);
}

float ScrollList::MaxScrollPosition() const {
  // The gap after the last item is taken off: 10 items of 100 with spacing 10 fill 1090, so a
  // viewport of 300 scrolls at most 790.
  const float content = static_cast<float>(count_) * Pitch() - spacing_;
  return std::max(content - ViewportLength(), 0.0f);
}

float ScrollList::ViewportLength() const {
  const Vector2 size = RectTransform::PlacementOf(GetGameObject()).size;
  return axis_ == Axis::Vertical ? size.y : size.x;
}

float ScrollList::PositionOf(int index, float viewOffset, float itemOffset) const {
  // Item 5 of size 100 without spacing, both offsets 0.5, in a viewport of 300: 550 - 150 = 400
  // before clamping.
  const float itemPoint = static_cast<float>(index) * Pitch() + itemOffset * itemSize_;
  return std::clamp(itemPoint - viewOffset * ViewportLength(), 0.0f, MaxScrollPosition());
}

void ScrollList::ScrollTo(int index, float viewOffset, float itemOffset, float seconds) {
  const float target = PositionOf(index, viewOffset, itemOffset);
  if (seconds <= 0.0f) {
    SetScrollPosition(target);
    return;
  }
  AnimateTo(target, seconds);
}

void ScrollList::AnimateTo(float target, float seconds) {
  animFrom_ = scroll_;
  animTo_ = target;
  animSeconds_ = seconds;
  animTime_ = 0.0f;
  motion_ = Motion::Animate;
}

// Down the screen is up the list; to the right is back towards the start.
float ScrollList::AlongAxis(Vector2 canvasDelta) const {
  return (axis_ == Axis::Vertical ? canvasDelta.y : -canvasDelta.x) / dragScale_;
}

void ScrollList::OnBeginDrag(const PointerEventData& data) {
  motion_ = Motion::None;
  dragStartScroll_ = scroll_;
  // Starting from the press point makes movement between the press and the start of the drag count
  // in the first OnDrag.
  dragStartPointer_ = data.pressPosition;
  const Vector2 scale = RectTransform::PlacementOf(GetGameObject()).scale;
  const float along = axis_ == Axis::Vertical ? scale.y : scale.x;
  // AlongAxis divides by this, so zero is replaced; at scale 0.5, moving 30 canvas pixels scrolls
  // 60.
  dragScale_ = along != 0.0f ? along : 1.0f;
  velocity_ = 0.0f;
  lastDragTime_ = Time::RealTime();
  lastDragScroll_ = scroll_;
}

// Measured from where the drag began, so the content stays under the finger.
void ScrollList::OnDrag(const PointerEventData& data) {
  Place(dragStartScroll_ + AlongAxis(data.position - dragStartPointer_));
  const double now = Time::RealTime();
  const double dt = now - lastDragTime_;
  // Leaves lastDragScroll_ as it was, so this movement counts in the next sample.
  if (dt <= 0.0) return;
  const float sample = static_cast<float>((scroll_ - lastDragScroll_) / dt);
  velocity_ += (sample - velocity_) * kVelocityWeight;
  lastDragTime_ = now;
  lastDragScroll_ = scroll_;
}

void ScrollList::OnEndDrag(const PointerEventData&) {
  if (Time::RealTime() - lastDragTime_ > kStaleDragSeconds) velocity_ = 0.0f;
  motion_ = Motion::Glide;
}

void ScrollList::Update() {
  const float dt = Time::UnscaledDeltaTime();
  if (motion_ == Motion::Glide) Glide(dt);
  // Glide may have just switched to Animate in order to snap; the snap then takes its first step
  // in this same frame.
  if (motion_ == Motion::Animate) Animate(dt);
}

void ScrollList::Glide(float dt) {
  // The power of dt makes the slowdown independent of frame rate: two half-second steps also leave
  // 0.135 of the speed.
  velocity_ *= std::pow(kGlideDecay, dt);
  bool hitAnEnd = false;
  if (std::abs(velocity_) >= kRestSpeed) {
    const float wanted = scroll_ + velocity_ * dt;
    Place(wanted);
    // Refresh clamps scroll_, so a difference means the list has reached an end and the glide is
    // over.
    hitAnEnd = scroll_ != wanted;
    if (!hitAnEnd) return;
  }
  velocity_ = 0.0f;
  motion_ = Motion::None;
  if (!snap_) return;
  // Near the far end the clamp can win, and the list then rests at its end rather than on an
  // item's start edge.
  const float nearest = std::clamp(std::round(scroll_ / Pitch()) * Pitch(), 0.0f, MaxScrollPosition());
  if (nearest != scroll_) AnimateTo(nearest, kSnapSeconds);
}

void ScrollList::Animate(float dt) {
  animTime_ += dt;
  const float t = std::min(animTime_ / animSeconds_, 1.0f);
  Place(animFrom_ + (animTo_ - animFrom_) * Evaluate(Ease::OutSine, t));
  if (t >= 1.0f) motion_ = Motion::None;
}

bool ScrollList::FillPool() {
  // One more than fits, since items at both edges can be partly shown: a viewport of 250 with
  // pitch 100 gets 4, and at scroll 90 items 0 to 3 are all in view. The pool never shrinks.
  const int wanted = std::min(count_, static_cast<int>(std::ceil(ViewportLength() / Pitch())) + 1);
  if (wanted <= PoolSize()) return false;
  Scene& scene = GetGameObject().GetScene();
  while (PoolSize() < wanted) {
    GameObject& item = scene.CreateObject("item", &GetGameObject());
    item.AddComponent<RectTransform>();
    if (build_) build_(item);
    pool_.push_back(&item);
    bound_.push_back(-1);
  }
  return true;
}

void ScrollList::Lay(GameObject& item, int index) const {
  RectTransform* rect = item.GetOrAddComponent<RectTransform>();
  const float offset = static_cast<float>(index) * Pitch() - scroll_;
  if (axis_ == Axis::Vertical) {
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, itemSize_});
    rect->SetAnchoredPosition({0.0f, -offset});
  } else {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetSizeDelta({itemSize_, 0.0f});
    rect->SetAnchoredPosition({offset, 0.0f});
  }
}

void ScrollList::Refresh(bool rebindAll) {
  const bool grew = FillPool();
  scroll_ = std::clamp(scroll_, 0.0f, MaxScrollPosition());
  const int pool = PoolSize();
  if (pool == 0) return;
  const int first = std::max(static_cast<int>(std::floor(scroll_ / Pitch())), 0);
  // Index i lives in slot i % pool, so scrolling by one item re-binds one item.
  for (int index = first; index < first + pool; ++index) {
    const size_t slot = static_cast<size_t>(index % pool);
    GameObject* item = pool_[slot].Get();
    if (item == nullptr) continue;
    if (index >= count_) {
      item->SetActive(false);
      // Forgetting the index makes the item bind again when it comes back into use.
      bound_[slot] = -1;
      continue;
    }
    Lay(*item, index);
    item->SetActive(true);
    // A new pool size moves indices to other slots: index 7 sits in slot 3 of 4 but in slot 2 of
    // 5.
    if (rebindAll || grew || bound_[slot] != index) {
      bound_[slot] = index;
      if (bind_) bind_(*item, index);
    }
  }
}

}  // namespace engine
