// The physics step over both planes, the layer matrix, ray casts and the mover's solid query.
#include "engine/physics/PhysicsWorld.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {
namespace {

// Box2D needs a finite segment; nothing on the field is this far away.
constexpr float kLongestRay = 1e6f;

// The collider type and its three callbacks are fixed at compile time, so both planes can take a
// plain function of one signature. The downcast relies on each plane holding only its own collider
// type, which PlaneOf decides by kind.
template <typename ColliderType, void (Component::*Enter)(ColliderType&), void (Component::*Stay)(ColliderType&),
          void (Component::*Exit)(ColliderType&)>
void DeliverContact(Component& receiver, ContactPhase phase, PlaneCollider& other) {
  // Indexed by the numeric value of the phase, so this order has to match ContactPhase.
  constexpr void (Component::*calls[])(ColliderType&) = {Enter, Stay, Exit};
  (receiver.*calls[static_cast<int>(phase)])(static_cast<ColliderType&>(other));
}

bool ListensOnTheField(const Component& receiver) { return receiver.ListensToTriggerStay(); }
bool ListensOnTheCanvas(const Component& receiver) { return receiver.ListensToTriggerStay2D(); }

}  // namespace

PhysicsWorld::PhysicsWorld()
    : field_(
          &DeliverContact<Collider, &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit>,
          &ListensOnTheField),
      canvas_(&DeliverContact<Collider2D, &Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                              &Component::OnTriggerExit2D>,
              &ListensOnTheCanvas) {}

void PhysicsWorld::Step(float) {
  field_.Step();
  canvas_.Step();
}

void PhysicsWorld::ReleaseSpare() {
  field_.World().ReleaseSpare();
  canvas_.World().ReleaseSpare();
  // Emptied first, because shrink_to_fit keeps room for whatever the vector still holds.
  candidates_.clear();
  candidates_.shrink_to_fit();
}

void PhysicsWorld::Register(PlaneCollider& collider) { PlaneOf(collider).Register(collider, *this); }

void PhysicsWorld::Unregister(PlaneCollider& collider) { PlaneOf(collider).Unregister(collider); }

ContactPlane& PhysicsWorld::PlaneOf(const PlaneCollider& collider) {
  return collider.Plane() == ContactPlaneKind::Field ? field_ : canvas_;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  // Both planes get the same matrix. A refused pair returns before the canvas is touched, so the
  // two stay equal and LayersCollide can ask the field alone.
  if (!field_.World().SetLayersCollide(a, b, collide)) {
    Log::Warning("layer collision ({}, {}) ignored: layers are 0–31", a, b);
    return;
  }
  canvas_.World().SetLayersCollide(a, b, collide);
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return field_.World().LayersCollide(a, b); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit* hit) {
  // With unit length, maxDistance and the reported distance are world units, however long the
  // caller's direction is.
  const Vector3 unit = direction.Normalized();
  if (unit == Vector3::Zero()) {
    Log::Warning("ray cast from ({}, {}, {}) has no direction; it hits nothing", origin.x, origin.y, origin.z);
    return false;
  }
  // Brings in colliders moved since the last step; Overlapping does without this, as it answers
  // for that step.
  field_.Sync();
  // The flat part is not normalised again, so distances stay those of the full ray: direction (3,
  // 4, 0) gives flat (0.6, 0) and climb 0.8, and a hit at distance 10 lies 6 along x and 8 up.
  const PlaneRay ray{
      {origin.x, origin.z}, origin.y, {unit.x, unit.z}, unit.y, std::min(maxDistance, kLongestRay), layerMask};
  PlaneRayHit found;
  if (!field_.World().RayCast(ray, &found)) return false;
  if (hit != nullptr) {
    hit->collider = &static_cast<Collider&>(field_.Owner(found.slot));
    hit->distance = found.distance;
    hit->point = origin + unit * found.distance;
  }
  return true;
}

void PhysicsWorld::Overlapping(const Collider& probe, std::uint32_t layerMask, std::vector<Collider*>* found) {
  field_.Overlapping(probe, layerMask, &overlapping_);
  found->clear();
  // Copied one by one, since a vector of base pointers cannot be handed out as a vector of
  // Collider pointers.
  for (PlaneCollider* const collider : overlapping_) found->push_back(static_cast<Collider*>(collider));
}

void PhysicsWorld::CollectSolids(const PlaneBounds& bounds, const GameObject& self, int layer,
                                 std::vector<PlaneShape>* solids) {
  solids->clear();
  field_.Sync();
  // A scratch list shared between calls, kept as a member so that its capacity is reused.
  candidates_.clear();
  field_.World().Query(bounds, &candidates_);
  for (const int slot : candidates_) {
    const ProxyState& state = field_.World().State(slot);
    // The transform test keeps the mover's own colliders from blocking it. Candidates were chosen
    // by bounds only, so a solid that passes may still not touch the mover.
    if (state.trigger || !LayersCollide(layer, state.layer) ||
        field_.Owner(slot).GetTransform().IsChildOf(self.GetTransform())) {
      continue;
    }
    // The shape is copied, so the caller's list does not depend on the proxy afterwards.
    solids->push_back(state.shape);
  }
}

}  // namespace engine
