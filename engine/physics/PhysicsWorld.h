// Contacts on the x–z plane (and the canvas's x–y plane): moves colliders with their objects, finds
// overlaps, dispatches them; ray casts, the solids the character mover meets, the walkable area.
#pragma once

#include "engine/physics/ContactPlane.h"
#include "engine/physics/NavArea.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class GameObject;

class PhysicsWorld {
 public:
  // Game seconds per physics step; the loop runs as many steps as the frame's game time holds.
  static constexpr float kFixedStep = 0.02f;

  PhysicsWorld();

  // Contacts are found per step, not integrated, so the step length does not enter.
  void Step(float dt);

  // Colliders call these from OnEnable / OnDisable.
  void Register(PlaneCollider& collider);
  void Unregister(PlaneCollider& collider);

  // One collision matrix for the field and the canvas; every layer touches every layer by default.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  // The nearest field collider (triggers too) on the ray within maxDistance whose layer is in the
  // mask. The ray is projected on the x–z plane; one straight down hits what lies under its origin.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
               RaycastHit* hit = nullptr);

  // The field colliders, other than `probe`, on layers in the mask whose footprints overlapped the probe's
  // at the last physics step (trigger or not), in registration order; none while the probe is out of play.
  void Overlapping(const Collider& probe, std::uint32_t layerMask, std::vector<Collider*>* found);

  // Footprints, as they are now, of the solid (non-trigger) field colliders outside `self` and its
  // children whose layers touch `layer` and that may meet `bounds`.
  void CollectSolids(const PlaneBounds& bounds, const GameObject& self, int layer, std::vector<PlaneShape>* solids);

  NavArea& GetNavArea() { return navArea_; }

  // Between levels: the contact buffers give back the spare capacity of the busiest step so far.
  void ReleaseSpare();

 private:
  ContactPlane& PlaneOf(const PlaneCollider& collider);

  ContactPlane field_;
  ContactPlane canvas_;
  NavArea navArea_;
  std::vector<int> candidates_;
  std::vector<PlaneCollider*> overlapping_;
};

}  // namespace engine
