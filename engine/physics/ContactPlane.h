// The colliders of one plane: their registration, reading their transforms, and delivering the
// plane's contacts to the components of both objects.
#pragma once

#include "engine/ListenerEpoch.h"
#include "engine/physics/ContactWorld.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class PhysicsWorld;
class PlaneCollider;

class ContactPlane {
 public:
  // Calls the receiver's callback for the phase (the field's or the canvas's set).
  using Deliver = void (*)(Component& receiver, ContactPhase phase, PlaneCollider& other);
  // Whether the receiver has a stay step on this plane (components without one are not called).
  using ListensToStay = bool (*)(const Component& receiver);

  ContactPlane(Deliver deliver, ListensToStay listensToStay) : deliver_(deliver), listensToStay_(listensToStay) {}

  void Register(PlaneCollider& collider, PhysicsWorld& world);
  // Its contacts are dropped without end callbacks.
  void Unregister(PlaneCollider& collider);
  // Brings every proxy up to date with its collider's transform.
  void Sync();
  // One physics step: sync, find the contacts, deliver them in order.
  void Step();

  // The colliders of this plane, other than `probe`, on layers in the mask whose footprints overlapped its
  // footprint at the last step (trigger or not: the contacts' own view, without reading every transform
  // again), in registration order; none while the probe is out of play.
  void Overlapping(const PlaneCollider& probe, std::uint32_t layerMask, std::vector<PlaneCollider*>* found);

  ContactWorld& World() { return world_; }
  const ContactWorld& World() const { return world_; }
  PlaneCollider& Owner(int slot) const { return *owners_[static_cast<size_t>(slot)]; }

 private:
  // Still registered as it was when the event was found, and not being destroyed.
  bool IsLive(ProxyId id) const;
  // Whether a component of the slot's object listens to stays, asked again only once some component may
  // have begun to listen (asking walks the object's components, all over the heap in a big crowd).
  bool HearsStays(int slot) {
    StayAnswer& answer = stays_[static_cast<size_t>(slot)];
    if (answer.askedAt != ListenerEpoch::Now()) answer = {ListenerEpoch::Now(), AnyListensToStays(slot)};
    return answer.hears;
  }
  bool AnyListensToStays(int slot) const;
  void DeliverToObjectOf(ContactPhase phase, ProxyId self, ProxyId other);

  ContactWorld world_;
  std::vector<PlaneCollider*> owners_;  // by slot; null in free slots
  std::vector<int> overlapScratch_;
  struct StayAnswer {
    std::uint64_t askedAt = 0;  // the listener epoch it was last asked in
    bool hears = false;         // the answer then
  };
  std::vector<StayAnswer> stays_;  // by slot
  Deliver deliver_;
  ListensToStay listensToStay_;
  std::uint64_t syncedStamp_ = ~std::uint64_t{0};  // the latest transform stamp at the last sync
};

}  // namespace engine
