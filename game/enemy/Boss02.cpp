// The second boss's attack cycle: warning marks, fire two seconds later, blocks half a second after.
#include "game/enemy/Boss02.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "game/level/Path_Camera.h"

namespace game {

const engine::Operation* Boss02::FindOperation(std::string_view name) const {
  static constexpr engine::Operation kOwn[] = {
      {"HuoZhu", &engine::CallOperation<&Boss02::HuoZhu>},
      {"CreateEnemy", &engine::CallOperation<&Boss02::CreateEnemy>},
      {"EndFire", &engine::CallOperation<&Boss02::EndFire>},
  };
  // Looks among the boss's own operations first and then in the base class. The names here are the
  // strings given to Invoke and CancelInvoke, so the two must match.
  const engine::Operation* const own = FindIn(kOwn, name);
  return own != nullptr ? own : BossBase::FindOperation(name);
}

void Boss02::Awake() {
  // Has to happen in Awake, while the group is still a child of the boss; Start moves it out, and
  // Find on the boss's transform is meant for its children.
  FindFires();
  BossBase::Awake();
}

void Boss02::FindFires() {
  const engine::Transform* group = GetTransform().Find(kFires);
  const int found = group != nullptr ? group->ChildCount() : 0;
  // Children beyond the sixth are ignored. A missing one leaves its reference empty, and HuoZhu
  // and EndFire skip it.
  for (int i = 0; i < kSpots && i < found; ++i) fires[static_cast<size_t>(i)] = &group->GetChild(i)->GetGameObject();
  if (found < kSpots) {
    engine::Log::Warning("boss '{}' has {} of its {} fire spots; the others do not burn", GetGameObject().Name(), found,
                         kSpots);
  }
}

void Boss02::Start() {
  if (engine::Transform* group = GetTransform().Find(kFires)) group->SetParent(GetTransform().Parent(), true);
  // Comes after the move; the base class calls StopAttacks, which puts out the fires through the
  // stored references.
  BossBase::Start();
}

void Boss02::Update() { WalkToTarget(); }

engine::Routine Boss02::AI() {
  co_await engine::InTurn(AttackOpening(1.0f));
  if (!aiActive) co_return;
  while (true) {
    if (aiActive) {
      AnimationPlay(BOSSANIMATION::NormalAtk);
      Warning();
    }
    // The two sounds come 1 and 2 seconds after the marks, the second at the time set for HuoZhu.
    // The cycle lasts 6 seconds, so fire and blocks are done with t_posCache before the next
    // Warning overwrites it.
    co_await engine::Wait(1.0f);
    PlaySound("B02_2");
    co_await engine::Wait(1.0f);
    PlaySound("B02_2");
    if (!aiActive) co_return;
    AnimationPlay(BOSSANIMATION::Wait);
    co_await engine::Wait(4.0f);
  }
}

// One spot per row at 1/8 … 6/8 of the visible height, each at a random x.
void Boss02::Warning() {
  const engine::Vector3 min = Path_Camera::MIN_WORLD_REALTIME();
  const engine::Vector3 max = Path_Camera::MAX_WORLD_REALTIME();
  for (int i = 1; i <= kSpots; ++i) {
    // With a visible z from -8 to 8, the rows lie 2 apart, from -6 to 4, which leaves the last
    // quarter of the height unmarked.
    const float z = min.z + (max.z - min.z) * 0.125f * static_cast<float>(i);
    const engine::Vector3 spot{engine::Random::Range(min.x, max.x), 0.0f, z};
    t_posCache[static_cast<size_t>(i - 1)] = spot;
    PlayEffect("WarningPoint", spot);
  }
  // Drops a call still pending, so that one warning leads to one fire.
  CancelInvoke("HuoZhu");
  Invoke("HuoZhu", 2.0f);
}

void Boss02::HuoZhu() {
  // If the boss is not acting or the level is not running, the whole strike is dropped, blocks
  // included, since they are scheduled further down.
  if (!Acting()) return;
  PlaySound("B02_2");
  for (size_t i = 0; i < t_posCache.size(); ++i) {
    PlayEffect("HuoZhu", t_posCache[i]);
    if (engine::GameObject* fire = fires[i].Get()) {
      fire->GetTransform().SetPosition(t_posCache[i]);
      fire->SetActive(true);
    }
  }
  CancelInvoke("EndFire");
  Invoke("EndFire", kFireSeconds);
  CancelInvoke("CreateEnemy");
  Invoke("CreateEnemy", 0.5f);
}

void Boss02::CreateEnemy() {
  if (!Acting()) return;
  for (const engine::Vector3& spot : t_posCache) CallIn(spot, nullptr);
}

void Boss02::EndFire() {
  // Does not ask Acting(): the fires must go out for a dying or hidden boss too.
  for (const engine::Ref<engine::GameObject>& fire : fires) {
    if (engine::GameObject* lit = fire.Get()) lit->SetActive(false);
  }
}

void Boss02::StopAttacks() {
  CancelInvoke("HuoZhu");
  CancelInvoke("CreateEnemy");
  CancelInvoke("EndFire");
  // The scheduled call was just cancelled, so the fires are put out directly.
  EndFire();
}

}  // namespace game
