// A circle on the canvas (x–y plane), radius × the larger of the x and y world scales.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(PlaneShape::Kind::Circle) {}

  Vector2 Offset() const { return {ShapeCenter().x, ShapeCenter().y}; }
  void SetOffset(Vector2 offset) { SetShapeCenter({offset.x, offset.y, 0.0f}); }
  float Radius() const { return ShapeRadius(); }
  void SetRadius(float radius) { SetShapeRadius(radius); }
};

}  // namespace engine
