// An axis-aligned rectangle in canvas pixels (origin bottom left, y up).
#pragma once

#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

struct Rect {
  Vector2 min;
  Vector2 max;

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Size() const { return {Width(), Height()}; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges count as inside on the low side only, so two touching widgets never both claim a point.
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersect(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
