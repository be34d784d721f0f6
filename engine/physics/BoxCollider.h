// A box on the field: a rectangle on the x–z plane (size x by z, world scale applied), turned with the object about y.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(PlaneShape::Kind::Box) {}

  Vector3 Center() const { return ShapeCenter(); }
  void SetCenter(Vector3 center) { SetShapeCenter(center); }
  Vector3 Size() const { return ShapeSize(); }
  void SetSize(Vector3 size) { SetShapeSize(size); }
};

}  // namespace engine
