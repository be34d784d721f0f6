// A sphere on the field: a circle on the x–z plane of radius × the larger of the x and z world scales.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(PlaneShape::Kind::Circle) {}

  Vector3 Center() const { return ShapeCenter(); }
  void SetCenter(Vector3 center) { SetShapeCenter(center); }
  float Radius() const { return ShapeRadius(); }
  void SetRadius(float radius) { SetShapeRadius(radius); }
};

}  // namespace engine
