// A widget's rectangle: anchors in its parent's rectangle, a pivot, an anchored position and a size.
#pragma once

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

// Where a widget ends up on the canvas: its rectangle with every scale on the way applied, the
// product of those scales, and its own size before scaling (what its children anchor to).
struct Placement {
  Rect rect;
  Vector2 scale{1.0f, 1.0f};
  Vector2 size;

  // The canvas point of a point given in the widget's own unscaled pixels from its bottom left.
  Vector2 ToCanvas(Vector2 local) const { return {rect.min.x + local.x * scale.x, rect.min.y + local.y * scale.y}; }
};

class GameObject;

class RectTransform : public Component {
 public:
  // The canvas itself: the reference resolution, unscaled.
  static Placement Root();

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
  // Kept in the transform's local x and y, so move tweens move widgets (and its scale scales them
  // about the pivot).
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // Places this widget inside its parent's placement.
  Placement Place(const Placement& parent) const;
  // Where `object` is on its canvas: by its rect transform, or its parent's rectangle whole when it
  // has none. Walks up to the canvas, for one-off questions; the canvas places whole trees top down.
  static Placement PlacementOf(const GameObject& object);

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
