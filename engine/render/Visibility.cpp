// The visible rectangle.
#include "engine/render/Visibility.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The largest finite float, so that the default rectangle overlaps every box with finite edges.
constexpr float kFar = std::numeric_limits<float>::max();

// The running engine's rectangle; a new engine sees everything.
struct Rect {
  Vector2 min{-kFar, -kFar};
  Vector2 max{kFar, kFar};
};

Rect& Visible() { return Engine::Current().Context<Rect>(); }

}  // namespace

void Visibility::SetVisibleRect(Vector2 min, Vector2 max) {
  if (min.x > max.x || min.y > max.y) {
    Log::Warning("visible rectangle ({}, {})-({}, {}) has its corners swapped", min.x, min.y, max.x, max.y);
  }
  // Sorted separately on each axis: corners (5, 0) and (1, 4) become (1, 0) and (5, 4).
  Visible() = {{std::min(min.x, max.x), std::min(min.y, max.y)}, {std::max(min.x, max.x), std::max(min.y, max.y)}};
}

Vector2 Visibility::Min() { return Visible().min; }

Vector2 Visibility::Max() { return Visible().max; }

bool Visibility::Overlaps(Vector2 centre, Vector2 halfSize) {
  const Rect& rect = Visible();
  // The bounds are inclusive, so a shared edge counts: a box at x = 12 reaching 2 touches a
  // rectangle that ends at x = 10.
  return centre.x + halfSize.x >= rect.min.x && centre.x - halfSize.x <= rect.max.x &&
         centre.y + halfSize.y >= rect.min.y && centre.y - halfSize.y <= rect.max.y;
}

}  // namespace engine
