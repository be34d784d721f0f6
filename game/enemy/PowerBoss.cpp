// Calling in the fan of blocks and showing the power attack.
#include "game/enemy/PowerBoss.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/core/GameValues.h"

namespace game {

// The boss's own table is searched before the base's, so an entry here hides a base operation of
// the same name. The table is static, so the returned pointer outlives the call. The name must
// match the string StopAttacks cancels.
const engine::Operation* PowerBoss::FindOperation(std::string_view name) const {
  static constexpr engine::Operation kOwn[] = {{"CreateEnemy", &engine::CallOperation<&PowerBoss::CreateEnemy>}};
  const engine::Operation* const own = FindIn(kOwn, name);
  return own != nullptr ? own : BossBase::FindOperation(name);
}

void PowerBoss::Awake() {
  // The parts are looked up first so that the base's Awake already finds them filled in.
  FindParts();
  BossBase::Awake();
}

// The power object is the child whose name marks it as a fire that hurts the ship.
void PowerBoss::FindParts() {
  const engine::Transform& root = GetTransform();
  // Each lookup fills a field only while it is empty, so what the scene has set wins over the
  // template's children.
  if (!pos_createE) {
    if (engine::Transform* spot = root.Find(kCreateSpot)) pos_createE = &spot->GetGameObject();
  }
  if (dirs.empty()) {
    if (const engine::Transform* group = root.Find(kDirs)) {
      for (int i = 0; i < group->ChildCount(); ++i) dirs.emplace_back(&group->GetChild(i)->GetGameObject());
    }
  }
  if (!power) {
    for (int i = 0; i < root.ChildCount(); ++i) {
      engine::GameObject& child = root.GetChild(i)->GetGameObject();
      // The loop doesn't stop at a match: with several matching direct children, the last one is
      // taken.
      if (child.Name().find(GameValues::NAME_HUOZHU) != std::string::npos) power = &child;
    }
  }
  // Missing parts are only reported. CreateEnemy returns without a spot and makes no calls without
  // directions, and ShowPower does nothing without a power object.
  if (!pos_createE || dirs.empty() || !power) {
    engine::Log::Warning("boss '{}' lacks some of its call-in spot, directions and power attack",
                         GetGameObject().Name());
  }
}

void PowerBoss::CreateEnemy() {
  if (!Acting()) return;
  const engine::GameObject* spot = pos_createE.Get();
  if (spot == nullptr) return;
  const engine::Vector3 at = spot->GetTransform().Position();
  for (const engine::Ref<engine::GameObject>& entry : dirs) {
    if (!entry) continue;
    // Turning local +z by the entry's rotation gives its world heading: an entry turned 90 degrees
    // about y sends its block along +x.
    const engine::Vector3 forward = entry->GetTransform().Rotation() * engine::Vector3{0.0f, 0.0f, 1.0f};
    CallIn(at, &forward);
  }
}

void PowerBoss::StopAttacks() {
  CancelInvoke("CreateEnemy");
  ShowPower(false);
}

void PowerBoss::ShowPower(bool p_shown) const {
  if (engine::GameObject* strike = power.Get()) strike->SetActive(p_shown);
}

}  // namespace game
