// Gradients and colour arithmetic.
#include "game/core/art/Paint.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::Vector2;

// Works out the colour of a fill at a point. The factories store their input in shared fields, and
// At turns the point into a share of the way by kind: a projection on the axis for Linear,
// distance over radius for Radial. Mix clamps that share to 0..1, which is what holds the end
// colours beyond a gradient.
Paint Paint::Solid(Color color) {
  Paint paint;
  paint.first_ = color;
  paint.second_ = color;
  return paint;
}

Paint Paint::Linear(Vector2 from, Vector2 to, Color fromColor, Color toColor) {
  Paint paint;
  paint.kind_ = Kind::Linear;
  paint.origin_ = from;
  const Vector2 along = to - from;
  const float length2 = along.x * along.x + along.y * along.y;
  // Makes the dot product in At 0 at `from` and 1 at `to`. From (0, 1) to (0, -1) the axis is (0,
  // -0.5), and the origin gives 0.5. Equal ends give a zero axis, hence `fromColor` everywhere.
  paint.axis_ = length2 > 0.0f ? along * (1.0f / length2) : Vector2{};
  paint.first_ = fromColor;
  paint.second_ = toColor;
  return paint;
}

Paint Paint::Radial(Vector2 center, float radius, Color inner, Color outer) {
  Paint paint;
  paint.kind_ = Kind::Radial;
  paint.origin_ = center;
  // Keeps the division in At valid for a zero or negative radius.
  paint.radius_ = std::max(radius, 1e-4f);
  paint.first_ = inner;
  paint.second_ = outer;
  return paint;
}

Color Paint::At(Vector2 p) const {
  const Vector2 offset = p - origin_;
  switch (kind_) {
    case Kind::Solid:
      return first_;
    case Kind::Linear:
      return Mix(first_, second_, offset.x * axis_.x + offset.y * axis_.y);
    case Kind::Radial:
      return Mix(first_, second_, offset.Length() / radius_);
  }
  return first_;
}

Color Mix(Color a, Color b, float t) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

Color Darker(Color c, float amount) { return Mix(c, {0.0f, 0.0f, 0.0f, c.a}, amount); }

Color Lighter(Color c, float amount) { return Mix(c, {1.0f, 1.0f, 1.0f, c.a}, amount); }

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace game
