// What a ray cast found: the collider, where the ray met it and how far along the ray that is.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
};

}  // namespace engine
