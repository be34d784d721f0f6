// Forwards to the running engine's physics world.
#include "engine/physics/Physics.h"

#include "engine/Engine.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit* hit) {
  return Engine::Current().GetPhysics().Raycast(origin, direction, maxDistance, layerMask, hit);
}

}  // namespace engine
