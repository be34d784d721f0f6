// Outlines of the game's drawn pictures as signed distances: negative inside, zero on the edge.
#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <vector>

namespace game {

// Picture units: the picture spans -1..1 both ways, y pointing to its top row.
struct ArtBounds {
  engine::Vector2 min;
  engine::Vector2 max;
};

class Shape {
 public:
  using Distance = std::function<float(engine::Vector2)>;

  static Shape Circle(engine::Vector2 center, float radius);
  static Shape Ellipse(engine::Vector2 center, engine::Vector2 radii);
  static Shape RoundedBox(engine::Vector2 center, engine::Vector2 half, float cornerRadius);
  // Corners in order (either winding).
  static Shape Polygon(std::vector<engine::Vector2> corners);
  static Shape Regular(engine::Vector2 center, float radius, int corners, float turn = 0.0f);
  // A stroke from a to b with round ends.
  static Shape Capsule(engine::Vector2 a, engine::Vector2 b, float halfWidth);
  // A stroke along the circle from angle `from` to `to` (radians, counter-clockwise), round ends.
  static Shape Arc(engine::Vector2 center, float radius, float from, float to, float halfWidth);
  // Trapezoid teeth between `inner` and `outer`; `top` and `base` are the shares of a tooth's pitch
  // its flat top and its foot take (top < base < 1).
  static Shape Gear(engine::Vector2 center, float outer, float inner, int teeth, float top, float base);
  // Slanted teeth like a circular saw's: each rises from a notch at `inner` to a tip at `outer`,
  // the notch `slant` (0..1) of a tooth's pitch after the tip.
  static Shape Saw(engine::Vector2 center, float outer, float inner, int teeth, float slant);
  // Straight-edged star with `points` tips, the first one straight up.
  static Shape Star(engine::Vector2 center, float outer, float inner, int points);

  Shape Union(const Shape& other) const;
  Shape Intersect(const Shape& other) const;
  Shape Minus(const Shape& hole) const;
  // The band of this width centred on the edge.
  Shape Outline(float width) const;
  // Grown outwards (negative: shrunk); corners come out rounded.
  Shape Grown(float by) const;
  Shape Rotated(float radians, engine::Vector2 about = {}) const;
  Shape Moved(engine::Vector2 by) const;

  float DistanceAt(engine::Vector2 p) const { return distance_(p); }
  // Everything inside lies in here.
  const ArtBounds& Bounds() const { return bounds_; }

 private:
  Shape(Distance distance, ArtBounds bounds) : distance_(std::move(distance)), bounds_(bounds) {}

  Distance distance_;
  ArtBounds bounds_;
};

}  // namespace game
