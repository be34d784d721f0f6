// Registration, the per-step read of transforms, and contact delivery that survives what callbacks do.
#include "engine/physics/ContactPlane.h"

#include "engine/GameObject.h"
#include "engine/physics/PlaneCollider.h"

#include <cassert>

namespace engine {

void ContactPlane::Register(PlaneCollider& collider, PhysicsWorld& world) {
  assert(collider.world_ == nullptr);
  ProxyState state;
  // Without a finite footprint yet, it waits at the origin as a point until it has one.
  collider.ReadState(&state);
  collider.proxy_ = world_.CreateProxy(state);
  const size_t slot = static_cast<size_t>(collider.proxy_.slot);
  if (slot >= owners_.size()) {
    owners_.resize(slot + 1, nullptr);
    stays_.resize(slot + 1);
  }
  owners_[slot] = &collider;
  stays_[slot] = {};
  collider.world_ = &world;
}

void ContactPlane::Unregister(PlaneCollider& collider) {
  const int slot = collider.proxy_.slot;
  world_.DestroyProxy(slot);
  owners_[static_cast<size_t>(slot)] = nullptr;
  collider.proxy_ = {};
  collider.world_ = nullptr;
}

// Only colliders whose state changed are read again; with no change anywhere since the last sync, none.
void ContactPlane::Sync() {
  if (Transform::LatestStamp() == syncedStamp_) return;
  syncedStamp_ = Transform::LatestStamp();
  ProxyState state;
  for (size_t slot = 0; slot < owners_.size(); ++slot) {
    PlaneCollider* const owner = owners_[slot];
    if (owner != nullptr && owner->ChangedSinceRead() && owner->ReadState(&state)) {
      world_.UpdateProxy(static_cast<int>(slot), state);
    }
  }
}

void ContactPlane::Step() {
  Sync();
  const std::vector<ContactEvent>& events = world_.FindContacts();
  // Callbacks may register and unregister colliders, but no callback finds contacts: the list holds.
  for (size_t i = 0; i < events.size(); ++i) {
    const ContactEvent event = events[i];
    // Most touching pairs only ever listen to their begin and end.
    if (event.phase == ContactPhase::Stay && !HearsStays(event.a.slot) && !HearsStays(event.b.slot)) continue;
    DeliverToObjectOf(event.phase, event.a, event.b);
    DeliverToObjectOf(event.phase, event.b, event.a);
  }
}

void ContactPlane::Overlapping(const PlaneCollider& probe, std::uint32_t layerMask,
                               std::vector<PlaneCollider*>* found) {
  found->clear();
  if (probe.world_ == nullptr) return;
  overlapScratch_.clear();
  world_.Overlapping(probe.proxy_.slot, layerMask, &overlapScratch_);
  for (const int slot : overlapScratch_) found->push_back(owners_[static_cast<size_t>(slot)]);
}

bool ContactPlane::AnyListensToStays(int slot) const {
  const PlaneCollider* owner = owners_[static_cast<size_t>(slot)];
  if (owner == nullptr) return false;
  const GameObject& object = owner->GetGameObject();
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Component& c = *object.GetComponentAt(i);
    if (!c.IsDestroying() && listensToStay_(c)) return true;
  }
  return false;
}

bool ContactPlane::IsLive(ProxyId id) const {
  if (!world_.IsCurrent(id)) return false;
  const PlaneCollider& collider = Owner(id.slot);
  return !collider.IsDestroying() && !collider.GetGameObject().IsDestroying();
}

void ContactPlane::DeliverToObjectOf(ContactPhase phase, ProxyId self, ProxyId other) {
  if (!IsLive(self) || !IsLive(other)) return;
  const GameObject& receivers = Owner(self.slot).GetGameObject();
  bool called = false;
  // Indexed: a callback may add components (destroyed ones stay listed until the frame ends).
  for (int i = 0; i < receivers.ComponentCount(); ++i) {
    // An earlier callback may have switched off or destroyed either side.
    if (called && (!IsLive(self) || !IsLive(other))) return;
    Component* receiver = receivers.GetComponentAt(i);
    if (receiver->IsDestroying() || (phase == ContactPhase::Stay && !listensToStay_(*receiver))) continue;
    deliver_(*receiver, phase, Owner(other.slot));
    called = true;
  }
}

}  // namespace engine
