// The colliders of the field (x–z plane) and of the canvas (x–y plane); the shapes derive from them.
#pragma once

#include "engine/physics/PlaneCollider.h"

namespace engine {

// Field colliders: contacts through OnTriggerEnter / Stay / Exit, ray casts, solids for the mover.
class Collider : public PlaneCollider {
 protected:
  explicit Collider(PlaneShape::Kind kind = PlaneShape::Kind::Circle) : PlaneCollider(ContactPlaneKind::Field, kind) {}
};

// Colliders of the 2D canvas world (flying coins and their counter): OnTriggerEnter2D / Stay2D / Exit2D.
class Collider2D : public PlaneCollider {
 protected:
  explicit Collider2D(PlaneShape::Kind kind = PlaneShape::Kind::Circle)
      : PlaneCollider(ContactPlaneKind::Canvas, kind) {}
};

}  // namespace engine
