// The plane's proxies in Box2D's dynamic tree, the step's pair search and its begin / stay / end merge.
#include "engine/physics/ContactWorld.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace engine {
namespace {

// Below this the ray runs along the plane's normal (a camera looking straight down).
constexpr float kAlongNormal = 1e-6f;

b2AABB ToAabb(const PlaneBounds& bounds) {
  b2AABB aabb;
  aabb.lowerBound.Set(bounds.min.x, bounds.min.y);
  aabb.upperBound.Set(bounds.max.x, bounds.max.y);
  return aabb;
}

PlaneBounds FromAabb(const b2AABB& aabb) {
  return {{aabb.lowerBound.x, aabb.lowerBound.y}, {aabb.upperBound.x, aabb.upperBound.y}};
}

void* SlotAsUserData(int slot) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)); }

int SlotOf(const b2DynamicTree& tree, int32 treeId) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(treeId)));
}

// Box2D adds its own tenth of a unit all round, which suits neither the field's unit blocks nor the
// canvas's pixels alone. A margin in proportion to the shape keeps a still one from re-querying when
// it turns; one ahead by a few steps of its last move keeps a fast one from re-querying every step,
// without the wide bounds (and the many candidates) that a margin for the fastest would give everyone.
// A jump (a teleport) is no speed: the reach ahead is capped at a few times the shape's size.
constexpr float kMarginPerExtent = 0.02f;
constexpr float kStepsAhead = 6.0f;
constexpr float kMostAheadPerExtent = 4.0f;

PlaneBounds Fattened(const PlaneBounds& b, Vector2 moved) {
  const float extent = std::max(b.max.x - b.min.x, b.max.y - b.min.y);
  const float margin = kMarginPerExtent * extent;
  PlaneBounds fat{{b.min.x - margin, b.min.y - margin}, {b.max.x + margin, b.max.y + margin}};
  Vector2 ahead = moved * kStepsAhead;
  const float reach = ahead.Length();
  if (reach > kMostAheadPerExtent * extent) ahead = ahead * (kMostAheadPerExtent * extent / reach);
  (ahead.x < 0.0f ? fat.min.x : fat.max.x) += ahead.x;
  (ahead.y < 0.0f ? fat.min.y : fat.max.y) += ahead.y;
  return fat;
}

bool Contains(const PlaneBounds& outer, const PlaneBounds& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < ContactWorld::kLayerCount; }

}  // namespace

struct PairFinder {
  ContactWorld& world;
  const b2DynamicTree& tree;
  int slot;
  bool QueryCallback(int32 treeId) {
    world.ConsiderPair(slot, SlotOf(tree, treeId));
    return true;
  }
};

struct RayFinder {
  const ContactWorld& world;
  const b2DynamicTree* tree;
  const PlaneRay& ray;
  Vector2 direction;  // unit, on the plane
  float planeReach;
  float across;  // plane distance per unit of ray distance
  PlaneRayHit best;

  float RayCastCallback(const b2RayCastInput& input, int32 treeId) {
    const int slot = SlotOf(*tree, treeId);
    const ProxyState& state = world.State(slot);
    float planeDistance = 0.0f;
    if ((ray.layerMask >> state.layer & 1u) == 0 ||
        !state.shape.RayCast(ray.origin, direction, planeReach, &planeDistance)) {
      return input.maxFraction;
    }
    const float distance = planeDistance / across;
    if (world.Beats(slot, distance, best)) best = {slot, distance};
    // Clip the search to the nearest hit; one at the origin must not end it, since ties go by registration.
    return best.distance > 0.0f ? best.distance * across / planeReach : -1.0f;
  }
};

ContactWorld::ContactWorld() { layerMasks_.fill(~0u); }

ContactWorld::~ContactWorld() = default;

ProxyId ContactWorld::CreateProxy(const ProxyState& state) {
  int slot = static_cast<int>(proxies_.size());
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    proxies_.emplace_back();
  }
  Proxy& proxy = proxies_[static_cast<size_t>(slot)];
  proxy.state = state;
  proxy.bounds = state.shape.Bounds();
  proxy.serial = nextSerial_++;
  proxy.changedAt = steps_;
  Insert(slot);
  Queue(slot);
  return {slot, proxy.serial};
}

b2DynamicTree& ContactWorld::TreeOf(int layer) {
  std::unique_ptr<b2DynamicTree>& tree = trees_[static_cast<size_t>(ValidLayer(layer) ? layer : 0)];
  if (!tree) tree = std::make_unique<b2DynamicTree>();
  return *tree;
}

void ContactWorld::Insert(int slot) {
  Proxy& proxy = proxies_[static_cast<size_t>(slot)];
  proxy.treeLayer = ValidLayer(proxy.state.layer) ? proxy.state.layer : 0;
  b2DynamicTree& tree = TreeOf(proxy.treeLayer);
  proxy.treeId = tree.CreateProxy(ToAabb(Fattened(proxy.bounds, {})), SlotAsUserData(slot));
  proxy.fatBounds = FromAabb(tree.GetFatAABB(proxy.treeId));
}

void ContactWorld::DestroyProxy(int slot) {
  assert(Live(slot) && "destroying a proxy twice, or one never made");
  Proxy& proxy = proxies_[static_cast<size_t>(slot)];
  TreeOf(proxy.treeLayer).DestroyProxy(proxy.treeId);
  proxy.serial = 0;
  proxy.treeId = -1;
  retiredSlots_.push_back(slot);
}

void ContactWorld::UpdateProxy(int slot, const ProxyState& state) {
  assert(Live(slot) && "updating a destroyed proxy");
  Proxy& proxy = proxies_[static_cast<size_t>(slot)];
  proxy.changedAt = steps_;
  const PlaneBounds bounds = state.shape.Bounds();
  const int layer = ValidLayer(state.layer) ? state.layer : 0;
  if (layer != proxy.treeLayer) {
    // A new layer: into that layer's tree, and a new look for pairs.
    TreeOf(proxy.treeLayer).DestroyProxy(proxy.treeId);
    proxy.state = state;
    proxy.bounds = bounds;
    Insert(slot);
    Queue(slot);
    return;
  }
  if (!Contains(proxy.fatBounds, bounds)) {
    const Vector2 moved = state.shape.center - proxy.state.shape.center;
    b2DynamicTree& tree = TreeOf(proxy.treeLayer);
    tree.MoveProxy(proxy.treeId, ToAabb(Fattened(bounds, moved)), b2Vec2(0.0f, 0.0f));
    proxy.fatBounds = FromAabb(tree.GetFatAABB(proxy.treeId));
    Queue(slot);
  }
  proxy.bounds = bounds;
  // Only pairs with a trigger side are looked for: one that becomes a trigger must look again.
  if (state.trigger && !proxy.state.trigger) Queue(slot);
  proxy.state = state;
}

void ContactWorld::Queue(int slot) {
  Proxy& proxy = proxies_[static_cast<size_t>(slot)];
  if (proxy.queued) return;
  proxy.queued = true;
  queryQueue_.push_back(slot);
}

bool ContactWorld::IsCurrent(ProxyId id) const {
  return id.slot >= 0 && static_cast<size_t>(id.slot) < proxies_.size() && id.serial != 0 &&
         proxies_[static_cast<size_t>(id.slot)].serial == id.serial;
}

bool ContactWorld::SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  const auto set = [collide](std::uint32_t& mask, int bit) {
    mask = collide ? mask | (1u << bit) : mask & ~(1u << bit);
  };
  set(layerMasks_[static_cast<size_t>(a)], b);
  set(layerMasks_[static_cast<size_t>(b)], a);
  masksChangedAt_ = steps_;
  return true;
}

bool ContactWorld::LayersCollide(int a, int b) const {
  return ValidLayer(a) && ValidLayer(b) && (layerMasks_[static_cast<size_t>(a)] >> b & 1u) != 0;
}

const std::vector<ContactEvent>& ContactWorld::FindContacts() {
  ++steps_;
  FindNewCandidates();
  TestCandidates();
  // The pairs of proxies gone before this step went with it: their slots are free to take now.
  freeSlots_.insert(freeSlots_.end(), retiredSlots_.begin(), retiredSlots_.end());
  retiredSlots_.clear();
  return events_;
}

void ContactWorld::ReleaseSpare() {
  // Scratch: each is cleared before its next use.
  found_.clear();
  events_.clear();
  queryScratch_.clear();
  found_.shrink_to_fit();
  candidates_.shrink_to_fit();
  candidateSet_.ReleaseSpare();
  queryQueue_.shrink_to_fit();
  freeSlots_.shrink_to_fit();
  retiredSlots_.shrink_to_fit();
  events_.shrink_to_fit();
  queryScratch_.shrink_to_fit();
}

void ContactWorld::FindNewCandidates() {
  found_.clear();
  // Slots freed (and maybe reused) since they were queued are still in the queue once.
  for (const int slot : queryQueue_) {
    Proxy& proxy = proxies_[static_cast<size_t>(slot)];
    proxy.queued = false;
    if (proxy.serial != 0) FindPairsOf(slot);
  }
  queryQueue_.clear();
  if (found_.empty()) return;
  std::sort(found_.begin(), found_.end());
  MergeFound();
}

void ContactWorld::MergeFound() {
  size_t kept = candidates_.size();
  size_t added = found_.size();
  candidates_.resize(kept + added);
  size_t out = candidates_.size();
  while (added > 0) {
    if (kept > 0 && found_[added - 1] < candidates_[kept - 1]) {
      candidates_[--out] = candidates_[--kept];
    } else {
      candidates_[--out] = found_[--added];
    }
  }
}

void ContactWorld::FindPairsOf(int slot) {
  const Proxy& proxy = proxies_[static_cast<size_t>(slot)];
  const std::uint32_t touches = layerMasks_[static_cast<size_t>(proxy.treeLayer)];
  for (int layer = 0; layer < kLayerCount; ++layer) {
    const b2DynamicTree* const tree = trees_[static_cast<size_t>(layer)].get();
    if (tree == nullptr || (touches >> layer & 1u) == 0) continue;
    PairFinder finder{*this, *tree, slot};
    tree->Query(&finder, ToAabb(proxy.fatBounds));
  }
}

void ContactWorld::ConsiderPair(int self, int other) {
  if (other == self) return;
  const Proxy& a = proxies_[static_cast<size_t>(self)];
  const Proxy& b = proxies_[static_cast<size_t>(other)];
  if (!a.state.trigger && !b.state.trigger) return;
  // Layers that never touch never become candidates (objects keep the layer their template gave them).
  if ((layerMasks_[static_cast<size_t>(a.state.layer)] >> b.state.layer & 1u) == 0) return;
  const Pair pair = a.serial < b.serial ? Pair{a.serial, b.serial, self, other} : Pair{b.serial, a.serial, other, self};
  // Most pairs a moved proxy meets are candidates already; two queued proxies also find each other twice.
  if (candidateSet_.Insert(pair.slotA, pair.slotB)) found_.push_back(pair);
}

// Pairs of still colliders (walls, borders, pieces of the map) keep last step's answer untested.
void ContactWorld::TestCandidates() {
  events_.clear();
  size_t kept = 0;
  for (size_t i = 0; i < candidates_.size(); ++i) {
    Pair pair = candidates_[i];
    const Proxy& a = proxies_[static_cast<size_t>(pair.slotA)];
    const Proxy& b = proxies_[static_cast<size_t>(pair.slotB)];
    // A side that went away (its slot free or reused) ends the candidate without an end.
    const bool live = a.serial == pair.serialA && b.serial == pair.serialB;
    if (!live || !a.fatBounds.Overlaps(b.fatBounds)) {
      if (live && pair.touching) events_.push_back({ContactPhase::End, pair.A(), pair.B()});
      candidateSet_.Erase(pair.slotA, pair.slotB);
      continue;
    }
    const bool touching = Unchanged(a, b) ? pair.touching : Touching(a, b);
    if (touching) {
      events_.push_back({pair.touching ? ContactPhase::Stay : ContactPhase::Begin, pair.A(), pair.B()});
    } else if (pair.touching) {
      events_.push_back({ContactPhase::End, pair.A(), pair.B()});
    }
    pair.touching = touching;
    candidates_[kept++] = pair;
  }
  candidates_.resize(kept);
}

bool ContactWorld::Unchanged(const Proxy& a, const Proxy& b) const {
  const std::uint64_t lastTest = steps_ - 1;
  return a.changedAt < lastTest && b.changedAt < lastTest && masksChangedAt_ < lastTest;
}

bool ContactWorld::Touching(const Proxy& a, const Proxy& b) const {
  if (!a.state.trigger && !b.state.trigger) return false;
  if ((layerMasks_[static_cast<size_t>(a.state.layer)] >> b.state.layer & 1u) == 0) return false;
  return a.bounds.Overlaps(b.bounds) && a.state.shape.Overlaps(b.state.shape);
}

void ContactWorld::Overlapping(int slot, std::uint32_t layerMask, std::vector<int>* slots) const {
  assert(Live(slot) && "no proxy in this slot");
  const Proxy& probe = proxies_[static_cast<size_t>(slot)];
  struct Collector {
    const ContactWorld& world;
    const b2DynamicTree& tree;
    const Proxy& probe;
    int slot;
    std::vector<int>* slots;
    bool QueryCallback(int32 treeId) {
      const int other = SlotOf(tree, treeId);
      const Proxy& found = world.proxies_[static_cast<size_t>(other)];
      if (other != slot && probe.bounds.Overlaps(found.bounds) && probe.state.shape.Overlaps(found.state.shape)) {
        slots->push_back(other);
      }
      return true;
    }
  };
  const size_t first = slots->size();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    const b2DynamicTree* const tree = trees_[static_cast<size_t>(layer)].get();
    if (tree == nullptr || (layerMask >> layer & 1u) == 0) continue;
    Collector collector{*this, *tree, probe, slot, slots};
    tree->Query(&collector, ToAabb(probe.bounds));
  }
  std::sort(slots->begin() + static_cast<std::ptrdiff_t>(first), slots->end(), [this](int x, int y) {
    return proxies_[static_cast<size_t>(x)].serial < proxies_[static_cast<size_t>(y)].serial;
  });
}

void ContactWorld::Query(const PlaneBounds& bounds, std::vector<int>* slots) const {
  struct Collector {
    const b2DynamicTree& tree;
    std::vector<int>* slots;
    bool QueryCallback(int32 treeId) {
      slots->push_back(SlotOf(tree, treeId));
      return true;
    }
  };
  for (const std::unique_ptr<b2DynamicTree>& tree : trees_) {
    if (!tree) continue;
    Collector collector{*tree, slots};
    tree->Query(&collector, ToAabb(bounds));
  }
}

bool ContactWorld::RayCast(const PlaneRay& ray, PlaneRayHit* hit) const {
  if (!(ray.maxDistance > 0.0f)) return false;
  const float across = ray.direction.Length();
  if (across < kAlongNormal) return CastAlongNormal(ray, hit);
  const Vector2 direction = ray.direction * (1.0f / across);
  RayFinder finder{*this, nullptr, ray, direction, ray.maxDistance * across, across, {}};
  b2RayCastInput input;
  input.p1.Set(ray.origin.x, ray.origin.y);
  input.p2.Set(ray.origin.x + direction.x * finder.planeReach, ray.origin.y + direction.y * finder.planeReach);
  input.maxFraction = 1.0f;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    finder.tree = trees_[static_cast<size_t>(layer)].get();
    if (finder.tree != nullptr && (ray.layerMask >> layer & 1u) != 0) finder.tree->RayCast(&finder, input);
  }
  if (finder.best.slot < 0) return false;
  *hit = finder.best;
  return true;
}

bool ContactWorld::CastAlongNormal(const PlaneRay& ray, PlaneRayHit* hit) const {
  queryScratch_.clear();
  Query({ray.origin, ray.origin}, &queryScratch_);
  PlaneRayHit best;
  for (const int slot : queryScratch_) {
    const ProxyState& state = State(slot);
    const float ahead = (state.depth - ray.originDepth) * (ray.directionDepth < 0.0f ? -1.0f : 1.0f);
    if ((ray.layerMask >> state.layer & 1u) == 0 || ahead < 0.0f || ahead > ray.maxDistance ||
        !state.shape.Contains(ray.origin)) {
      continue;
    }
    if (Beats(slot, ahead, best)) best = {slot, ahead};
  }
  if (best.slot < 0) return false;
  *hit = best;
  return true;
}

bool ContactWorld::Beats(int slot, float distance, const PlaneRayHit& best) const {
  if (best.slot < 0 || distance < best.distance) return true;
  return distance == best.distance &&
         proxies_[static_cast<size_t>(slot)].serial < proxies_[static_cast<size_t>(best.slot)].serial;
}

}  // namespace engine
