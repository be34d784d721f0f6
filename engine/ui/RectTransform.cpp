// Widget rectangles from anchors, pivot, anchored position, size and the transform's scale.
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Works out a widget's canvas rectangle from its parent's placement, which therefore has to be
// known first. PlacementOf climbs to the canvas and applies Place on the way back down. Sizes are
// passed on unscaled while scales multiply along the path; ToCanvas brings the two together for
// the corners.
Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Placement RectTransform::Root() {
  const Vector2 size{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  return {{{0.0f, 0.0f}, size}, {1.0f, 1.0f}, size};
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 p = GetTransform().LocalPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector3 p = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({position.x, position.y, p.z});
}

Placement RectTransform::Place(const Placement& parent) const {
  const Vector2 anchorLow = Times(parent.size, anchorMin_);
  const Vector2 anchorSpan = Times(parent.size, anchorMax_) - anchorLow;
  // With anchors 0 to 1 in a parent 800 wide, a size delta of -20 gives 780; centred on pivot 0.5
  // at 400, that spans 10 to 790.
  const Vector2 rawSize = anchorSpan + sizeDelta_;
  const Vector2 size{std::max(rawSize.x, 0.0f), std::max(rawSize.y, 0.0f)};
  const Vector2 pivotPoint = anchorLow + Times(anchorSpan, pivot_) + AnchoredPosition();

  const Vector3 localScale = GetTransform().LocalScale();
  const Vector2 scale{localScale.x, localScale.y};
  // Scaling the distance from pivot to low corner as well keeps the pivot point still while the
  // widget grows or shrinks.
  const Vector2 low = pivotPoint - Times(Times(size, pivot_), scale);
  const Vector2 high = low + Times(size, scale);
  Vector2 a = parent.ToCanvas(low);
  Vector2 b = parent.ToCanvas(high);
  // A negative scale mirrors the widget; its rectangle stays ordered.
  if (a.x > b.x) std::swap(a.x, b.x);
  if (a.y > b.y) std::swap(a.y, b.y);
  return {{a, b}, Times(parent.scale, scale), size};
}

Placement RectTransform::PlacementOf(const GameObject& object) {
  // Tested before the parent, so the climb ends at the nearest canvas and a rect transform on that
  // object is ignored.
  if (object.GetComponent<Canvas>() != nullptr) return Root();
  const Transform* parent = object.GetTransform().Parent();
  const Placement above = parent != nullptr ? PlacementOf(parent->GetGameObject()) : Root();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  return rect != nullptr ? rect->Place(above) : above;
}

}  // namespace engine
