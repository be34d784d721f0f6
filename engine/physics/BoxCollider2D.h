// A box on the canvas (x–y plane), world scale applied, turned with the object about z.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(PlaneShape::Kind::Box) {}

  Vector2 Offset() const { return {ShapeCenter().x, ShapeCenter().y}; }
  void SetOffset(Vector2 offset) { SetShapeCenter({offset.x, offset.y, 0.0f}); }
  Vector2 Size() const { return {ShapeSize().x, ShapeSize().y}; }
  void SetSize(Vector2 size) { SetShapeSize({size.x, size.y, 1.0f}); }
};

}  // namespace engine
