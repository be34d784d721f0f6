// Ray casts against the running engine's field colliders, as game code calls them.
#pragma once

#include "engine/physics/RaycastHit.h"

#include <cstdint>

namespace engine {

class Physics {
 public:
  // See PhysicsWorld::Raycast; the touch ray uses mask 1 << 8.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit* hit = nullptr);
};

}  // namespace engine
