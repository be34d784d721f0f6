// Canvas scaling, the depth-first widget walk shared by drawing and hit tests, and pointer dispatch.
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/QuadSink.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// What the walk needs of one object, found in one pass over its components.
struct WidgetParts {
  const RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  bool clipsChildren = false;
  bool catchesPointer = false;
};

// The first RectTransform and the first enabled Graphic are taken, while the two flags gather over
// the whole component list: one enabled raycast graphic or one enabled trigger is enough to catch
// the pointer.
WidgetParts PartsOf(const GameObject& object) {
  WidgetParts parts;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* component = object.GetComponentAt(i);
    if (component->IsDestroying()) continue;
    if (const auto* rect = dynamic_cast<const RectTransform*>(component)) {
      if (parts.rect == nullptr) parts.rect = rect;
    } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
      if (!graphic->Enabled()) continue;
      if (parts.graphic == nullptr) parts.graphic = graphic;
      parts.catchesPointer = parts.catchesPointer || graphic->RaycastTarget();
    } else if (const auto* trigger = dynamic_cast<const EventTrigger*>(component)) {
      // Clipping depends on the ScrollList being present, not on it being enabled; catching the
      // pointer does need an enabled trigger.
      parts.clipsChildren = parts.clipsChildren || dynamic_cast<const ScrollList*>(trigger) != nullptr;
      parts.catchesPointer = parts.catchesPointer || trigger->Enabled();
    }
  }
  return parts;
}

// Depth first, parents before children, the order widgets are drawn in; hidden subtrees are skipped.
template <typename Visit>
void WalkFrom(GameObject& object, const Placement& parent, const std::optional<Rect>& clip, Visit& visit) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
  const WidgetParts parts = PartsOf(object);
  // An object without a RectTransform passes its parent's placement on unchanged, so a plain
  // grouping object does not shift its children.
  const Placement placement = parts.rect != nullptr ? parts.rect->Place(parent) : parent;
  visit(object, parts, placement, clip);
  // The visit above got the clip of the ancestors alone; a clipping widget's own rect narrows just
  // what lies below it. With nested lists the rects intersect, so a child shows only where both
  // allow it.
  std::optional<Rect> inner = clip;
  if (parts.clipsChildren) inner = clip ? clip->Intersect(placement.rect) : placement.rect;
  const Transform& transform = object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i)
    WalkFrom(transform.GetChild(i)->GetGameObject(), placement, inner, visit);
}

template <typename Visit>
void WalkCanvas(const Transform& canvas, Visit& visit) {
  // The canvas object itself is not visited; its children are placed against the root placement
  // with no clip.
  for (int i = 0; i < canvas.ChildCount(); ++i)
    WalkFrom(canvas.GetChild(i)->GetGameObject(), RectTransform::Root(), std::nullopt, visit);
}

}  // namespace

float Canvas::ScaleFactor() {
  // The smaller ratio makes the whole canvas fit: a 1080 × 2400 screen gives min(1, 1.25) = 1.
  return std::min(static_cast<float>(Screen::Width()) / kReferenceWidth,
                  static_cast<float>(Screen::Height()) / kReferenceHeight);
}

namespace {

// The screen's bars beside or above the canvas, which keeps its shape.
Vector2 Margin(float scale) {
  // At least one of the two is zero, up to rounding. On a 1080 × 2400 screen at scale 1 the margin
  // is (0, 240).
  return {(static_cast<float>(Screen::Width()) - Canvas::kReferenceWidth * scale) * 0.5f,
          (static_cast<float>(Screen::Height()) - Canvas::kReferenceHeight * scale) * 0.5f};
}

}  // namespace

Vector2 Canvas::ScreenToCanvas(Vector2 screen) {
  const float scale = ScaleFactor();
  // Undoes CanvasToScreen in reverse order, margin first and then scale: on 1080 × 2400, screen
  // pixel (540, 1200) becomes (540, 960), the middle of the canvas.
  return (screen - Margin(scale)) * (1.0f / scale);
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) {
  const float scale = ScaleFactor();
  return canvas * scale + Margin(scale);
}

Vector2 Canvas::ScreenPointOf(const GameObject& widget) {
  const Rect rect = RectTransform::PlacementOf(widget).rect;
  return CanvasToScreen((rect.min + rect.max) * 0.5f);
}

void Canvas::Build(DrawList& list) {
  // Cleared before the enabled check, so a disabled canvas leaves an empty list instead of the
  // previous quads.
  list.Clear();
  if (!IsActiveAndEnabled()) return;
  QuadSink sink(list);
  auto draw = [&sink](GameObject&, const WidgetParts& parts, const Placement& placement,
                      const std::optional<Rect>& clip) {
    if (parts.graphic == nullptr) return;
    // Set for each graphic, even when there is no clip, so that the clip of the widget before does
    // not carry over.
    sink.SetClip(clip);
    parts.graphic->AddQuads(sink, placement);
  };
  WalkCanvas(GetTransform(), draw);
  // Texts laid out just now may have put new glyphs on their pages.
  GlyphCache::Flush();
}

GameObject* Canvas::Raycast(Vector2 point) const {
  if (!IsActiveAndEnabled()) return nullptr;
  GameObject* topmost = nullptr;
  auto test = [&](GameObject& object, const WidgetParts& parts, const Placement& placement,
                  const std::optional<Rect>& clip) {
    if (!parts.catchesPointer || !placement.rect.Contains(point)) return;
    // A child scrolled out of its list still has a rect there, but must not take the pointer where
    // it is not drawn.
    if (clip && !clip->Contains(point)) return;
    // Later visits are drawn over earlier ones, so the walk goes on and the last hit wins;
    // stopping at the first would pick the widget at the back.
    topmost = &object;
  };
  WalkCanvas(GetTransform(), test);
  return topmost;
}

bool Canvas::IsPointerOverUi() const {
  // A held press is asked about first, which also spares the walk over the widgets.
  return events_.HoldsPressFromUi() || Raycast(ScreenToCanvas(Input::PointerPosition())) != nullptr;
}

void Canvas::Update() { events_.Process(*this); }

}  // namespace engine
