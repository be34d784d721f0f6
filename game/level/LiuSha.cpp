// Zones may overlap and are left in any order, so each zone gives back exactly the share it took: the
// factor is a power of two, and halving and doubling a float are exact.
#include "game/level/LiuSha.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavAgent.h"
#include "game/core/GameValues.h"

#include <algorithm>
#include <string_view>

namespace game {
namespace {

// Looks for the marker anywhere in the name, so names with something added before or after it
// still count.
bool Walks(std::string_view name) {
  return name.find(GameValues::NAME_ENEMY) != std::string_view::npos ||
         name.find(GameValues::NAME_PLAYER) != std::string_view::npos;
}

}  // namespace

// Runs on entry and again while the contact lasts, so an agent already in the list must be left
// alone; otherwise its speed would be halved again and again. An agent with several colliders is
// listed once, with the collider that came first.
void LiuSha::Take(engine::Collider& other) {
  if (!Walks(other.GetGameObject().Name())) return;
  engine::NavAgent* const agent = other.GetGameObject().GetComponentInParent<engine::NavAgent>();
  if (agent == nullptr) return;
  const bool known =
      std::any_of(navCache.begin(), navCache.end(), [agent](const Slowed& s) { return s.agent.Get() == agent; });
  if (known) return;
  // Scales the current speed, so overlapping zones add up: 4 becomes 2 in the first and 1 in the
  // second, and leaving them in either order leads back to 4.
  agent->SetSpeed(agent->Speed() * kSlowFactor);
  navCache.push_back({engine::Ref<engine::NavAgent>(agent), engine::Ref<engine::Collider>(&other)});
}

void LiuSha::OnTriggerExit(engine::Collider& other) {
  if (!Walks(other.GetGameObject().Name())) return;
  const engine::NavAgent* const agent = other.GetGameObject().GetComponentInParent<engine::NavAgent>();
  const auto found =
      std::find_if(navCache.begin(), navCache.end(), [agent](const Slowed& s) { return s.agent.Get() == agent; });
  // The null check matters because an entry whose agent is gone also reads as null and would match
  // a collider without an agent.
  if (agent != nullptr && found != navCache.end()) Release(static_cast<size_t>(found - navCache.begin()));
}

void LiuSha::Update() {
  // Goes backwards because Release erases the entry; the ones still to be visited keep their
  // index.
  for (size_t i = navCache.size(); i-- > 0;) {
    if (!StillInside(navCache[i])) Release(i);
  }
}

// Covers the cases that bring no exit contact: agent or collider gone, collider switched off, or
// moved away. The pointers are tested before their shapes are compared.
bool LiuSha::StillInside(const Slowed& slowed) const {
  const engine::Collider* const contact = slowed.contact.Get();
  const engine::Collider* const zone = GetComponent<engine::Collider>();
  if (!slowed.agent || contact == nullptr || zone == nullptr || !contact->IsActiveAndEnabled()) return false;
  return zone->WorldShape().Overlaps(contact->WorldShape());
}

// Divides the present speed instead of restoring a stored one, so a change made by other code
// meanwhile is kept. For an agent that is gone, just the entry is dropped.
void LiuSha::Release(size_t index) {
  if (engine::NavAgent* agent = navCache[index].agent.Get()) agent->SetSpeed(agent->Speed() / kSlowFactor);
  navCache.erase(navCache.begin() + static_cast<std::ptrdiff_t>(index));
}

void LiuSha::ReleaseAll() {
  while (!navCache.empty()) Release(navCache.size() - 1);
}

}  // namespace game
