// Moves its object over the x–z plane, stopping or sliding at solid (non-trigger) colliders of other objects
// (its own and its children's never hold it back).
#pragma once

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/MoveCallGuard.h"
#include "engine/physics/PlaneShape.h"

#include <vector>

namespace engine {

class CharacterMover : public Component {
 public:
  // The footprint's radius before world scale, used when the object has no sphere collider of its own.
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  // The x–z part of delta is sub-stepped so fast moves do not pass through thin walls; y is applied as is.
  // A solid the footprint's centre already stands on (the ground) does not hold it back.
  void Move(Vector3 delta);

 private:
  struct Footprint {
    Vector2 center;
    float radius;
  };
  Footprint CurrentFootprint() const;
  void PushOutOfSolids(Vector2* center, float radius) const;

  float radius_ = 0.5f;
  MoveCallGuard guard_;
  std::vector<PlaneShape> solids_;
};

}  // namespace engine
