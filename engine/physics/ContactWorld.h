// Contacts on one plane: Box2D's dynamic tree as broad phase, Box2D's overlap test as narrow phase,
// and the begin / stay / end bookkeeping that compares each step's overlaps with the last step's.
#pragma once

#include "engine/physics/PairSet.h"
#include "engine/physics/PlaneShape.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

class b2DynamicTree;

namespace engine {

// One registration of a collider: its slot is reused later, its serial never is.
struct ProxyId {
  int slot = -1;
  std::uint64_t serial = 0;
};

// What a proxy is in this step, read from its collider.
struct ProxyState {
  PlaneShape shape;
  float depth = 0.0f;  // position along the plane's normal (height on the field)
  int layer = 0;       // 0–31
  bool trigger = false;
};

enum class ContactPhase : std::uint8_t { Begin, Stay, End };

// `a` registered before `b`.
struct ContactEvent {
  ContactPhase phase;
  ProxyId a;
  ProxyId b;
};

// A ray on the plane: a unit 3D direction split into its part along the plane and along the normal.
struct PlaneRay {
  Vector2 origin;
  float originDepth = 0.0f;
  Vector2 direction;
  float directionDepth = 0.0f;
  float maxDistance = 0.0f;
  std::uint32_t layerMask = ~0u;
};

struct PlaneRayHit {
  int slot = -1;
  float distance = 0.0f;  // along the unprojected ray
};

class ContactWorld {
 public:
  static constexpr int kLayerCount = 32;

  ContactWorld();
  ~ContactWorld();
  ContactWorld(const ContactWorld&) = delete;
  ContactWorld& operator=(const ContactWorld&) = delete;

  ProxyId CreateProxy(const ProxyState& state);
  // Its contacts go without end events.
  void DestroyProxy(int slot);
  // Moves the proxy in the tree only when it left its fattened bounds.
  void UpdateProxy(int slot, const ProxyState& state);
  bool IsCurrent(ProxyId id) const;
  const ProxyState& State(int slot) const {
    assert(Live(slot) && "no proxy in this slot");
    return proxies_[static_cast<size_t>(slot)].state;
  }

  // Every layer touches every layer until told otherwise; layers outside 0–31 are refused.
  bool SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  // The overlaps of this step (pairs with a trigger side) against the last step's, in (a, b) order.
  // Pairs whose proxy went away meanwhile are dropped without an end. As in Box2D's own broad phase,
  // only proxies that left their fattened bounds query the tree; pairs whose fattened bounds meet
  // are kept from step to step, with whether they touched, and tested again each step.
  const std::vector<ContactEvent>& FindContacts();
  // Slots, other than `slot`, on layers in the mask whose shapes overlap its shape now, in registration
  // order, appended to `slots`: a reader of what lies in a reach asks this instead of keeping contacts.
  void Overlapping(int slot, std::uint32_t layerMask, std::vector<int>* slots) const;
  // Slots whose tree bounds meet `bounds`, appended to `slots`.
  void Query(const PlaneBounds& bounds, std::vector<int>* slots) const;
  // The nearest shape on the ray (the earlier registration on a tie); a ray along the normal hits the
  // shapes under its origin whose depth lies ahead within reach.
  bool RayCast(const PlaneRay& ray, PlaneRayHit* hit) const;
  // The step buffers keep the capacity of the busiest step: between levels they give back what they
  // do not hold now, so a long run does not keep every level's peak at once.
  void ReleaseSpare();

 private:
  struct Proxy {
    ProxyState state;
    PlaneBounds bounds;
    PlaneBounds fatBounds;        // as in the tree
    std::uint64_t serial = 0;     // 0 while the slot is free
    std::uint64_t changedAt = 0;  // the step count when its state was last set (read with the serial)
    int treeId = -1;
    int treeLayer = 0;    // the layer whose tree holds it
    bool queued = false;  // in the query queue
  };
  // Flat, to keep the step's walk over every candidate short.
  struct Pair {
    std::uint64_t serialA = 0;
    std::uint64_t serialB = 0;
    int slotA = -1;
    int slotB = -1;
    bool touching = false;  // in the last step
    bool operator<(const Pair& o) const { return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB; }
    ProxyId A() const { return {slotA, serialA}; }
    ProxyId B() const { return {slotB, serialB}; }
  };
  friend struct PairFinder;
  friend struct RayFinder;

  // A slot holding a proxy: a stale or made-up slot would corrupt the tree and the free list silently.
  bool Live(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < proxies_.size() && proxies_[static_cast<size_t>(slot)].serial != 0;
  }
  void Queue(int slot);
  void FindNewCandidates();
  void FindPairsOf(int slot);
  void ConsiderPair(int self, int other);
  // The sorted new pairs into the sorted candidates, from the back: nothing moves before the first.
  void MergeFound();
  // Drops candidates gone stale or apart and tests the others, reporting what changed, in order.
  void TestCandidates();
  bool Touching(const Proxy& a, const Proxy& b) const;
  // Neither side nor the layer matrix changed since the last step tested the pair: its answer holds.
  bool Unchanged(const Proxy& a, const Proxy& b) const;
  bool CastAlongNormal(const PlaneRay& ray, PlaneRayHit* hit) const;
  b2DynamicTree& TreeOf(int layer);
  void Insert(int slot);
  // Nearer than `best`, or as near and registered earlier.
  bool Beats(int slot, float distance, const PlaneRayHit& best) const;

  // One tree per layer, made on first use: a proxy queries only the trees of layers it touches.
  std::array<std::unique_ptr<b2DynamicTree>, kLayerCount> trees_;
  std::vector<Proxy> proxies_;
  std::vector<int> freeSlots_;
  std::vector<int> retiredSlots_;  // freed since the last step: its pairs still name them
  std::uint64_t nextSerial_ = 1;
  std::array<std::uint32_t, kLayerCount> layerMasks_;
  std::uint64_t steps_ = 0;
  std::uint64_t masksChangedAt_ = 0;
  std::vector<int> queryQueue_;
  std::vector<Pair> found_;       // new pairs of this step's queries
  std::vector<Pair> candidates_;  // fattened bounds meet; sorted
  PairSet candidateSet_;          // the same pairs by slots, to look up
  std::vector<ContactEvent> events_;
  mutable std::vector<int> queryScratch_;
};

}  // namespace engine
