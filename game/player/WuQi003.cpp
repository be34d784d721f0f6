// The turret weapon: bursts, aiming and the turrets' return to rest.
#include "game/player/WuQi003.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "game/core/TriggerEventListener.h"
#include "game/enemy/Enemy.h"
#include "game/player/ShotCtrl.h"
#include "game/player/WuQiRange.h"

#include <cmath>

namespace game {
namespace {

// Two things run side by side: Bursts times the fire, and Update turns the turrets. Blocks that
// enter the warning range gather in _warningEnemy; Update aims at _target while it lives,
// otherwise has PickNearest choose from that list, and with no target eases the turrets back to
// rest. The rest angles in wuqisEuler are recorded by AnimatorDisable shortly after the animation
// completes, and until then ReturnToRest does nothing.
constexpr float kRadToDeg = 57.29578f;

// Brings the difference into -180 to 180: from 350 to 10 is -340, which becomes 20.
float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// A critically damped follow of an angle, the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  // Moves the target next to the current angle: from 350 towards 10 it becomes 370, so the follow
  // passes through 360 instead of turning back through 180.
  target = current + DeltaAngle(current, target);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // The polynomial approximates e to the power x, which keeps the follow stable on long frames.
  // With dt at 0, decay is 1 and the angle stays as it is; smoothTime must not be 0.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

std::span<const engine::Operation> WuQi003::Operations() const {
  // The name ties the delayed call in OnAnimationComplete to its method, so the string has to be
  // the same in both places.
  static constexpr engine::Operation kOperations[] = {
      {"AnimatorDisable", &engine::CallOperation<&WuQi003::AnimatorDisable>},
  };
  return kOperations;
}

void WuQi003::Start() {
  engine::GameObject* range = warningRange.Get();
  if (range == nullptr) return;
  TriggerEventListener& listener = *TriggerEventListener::Get(*range);
  listener.mTriggerEnter.AddListener([this](engine::Collider& other) { WarningTriggerEnter(other); });
  listener.mTriggerExit.AddListener([this](engine::Collider& other) { WarningTriggerExit(other); });
}

void WuQi003::WarningTriggerEnter(engine::Collider& other) { WuQiRange::Enter(_warningEnemy, other); }

void WuQi003::WarningTriggerExit(engine::Collider& other) {
  WuQiRange::Exit(_warningEnemy, other, _target, _targetEnemy);
}

void WuQi003::WuQiActive(bool p_active) {
  _atkCD = ForStrength(kAtkCDs);
  const float afterShot = ForStrength(kAfterShotDelays);
  for (const engine::Ref<ShotCtrl>& ctrl : shotCtrl) {
    // Written before the rhythm starts, because ShotRoutine copies the list when it begins and
    // would go on using the old delay.
    if (ShotCtrl* c = ctrl.Get(); c != nullptr && !c->m_shotList.empty())
      c->m_shotList.front().m_afterDelay = afterShot;
  }
  activeState = p_active;
  if (p_active) {
    StartRhythm(Bursts());
    return;
  }
  // The rhythm ends first, so that Bursts cannot start the controllers again after they are
  // stopped.
  StopRhythm();
  _warningEnemy.clear();
  StopShots(shotCtrl);
  ZeroAngles();
}

// One pass is the cooldown, the warm-up and the burst, so a weapon just switched on waits before
// it first fires. A burst is ended by StopShots at the top of the next pass. Dropping the target
// there makes Update choose the nearest block afresh.
engine::Routine WuQi003::Bursts() {
  while (activeState) {
    _target = nullptr;
    ZeroAngles();
    StopShots(shotCtrl);
    co_await engine::Wait(_atkCD);
    co_await engine::Wait(kWarmUpSeconds);
    if (activeState) {
      for (const engine::Ref<ShotCtrl>& ctrl : shotCtrl) StartShot(ctrl);
    }
    co_await engine::Wait(kBurstSeconds);
  }
}

void WuQi003::ZeroAngles() {
  for (const engine::Ref<engine::GameObject>& turret : wuqis) {
    if (engine::GameObject* t = turret.Get()) t->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
  }
}

void WuQi003::Update() {
  WuQi::Update();
  if (KeepTarget()) return;
  PickNearest();
  if (!_target) ReturnToRest();
}

bool WuQi003::KeepTarget() {
  const engine::GameObject* target = _target.Get();
  if (target == nullptr) return false;
  // It is not enough that the object still exists: its block must pass Alive too. Otherwise the
  // target is dropped and Update looks for another in the same frame.
  if (!WuQiRange::Alive(_targetEnemy.Get())) {
    _target = nullptr;
    return false;
  }
  Aim(target->GetTransform().Position());
  return true;
}

// Backwards, so that of two blocks at the same distance the later one in the list wins.
void WuQi003::PickNearest() {
  const engine::Vector3 self = GetTransform().Position();
  float nearest = kMaxAimDistance;
  // Going down also allows the erase inside the loop, since only entries already visited shift.
  // The index is tested before it is lowered, so an empty list skips the body.
  for (size_t i = _warningEnemy.size(); i-- > 0;) {
    Enemy* block = _warningEnemy[i].Get();
    if (!WuQiRange::Alive(block)) {  // hidden ones too: they went back to the pool without an exit
      _warningEnemy.erase(_warningEnemy.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const float d = engine::Distance(self, block->GetTransform().Position());
    // kMaxAimDistance is the starting value and so also the limit: a block exactly that far away
    // or farther is not taken.
    if (d < nearest) {
      nearest = d;
      _target = &block->GetGameObject();
      _targetEnemy = block;
    }
  }
}

void WuQi003::Aim(engine::Vector3 at) {
  for (const engine::Ref<engine::GameObject>& turret : wuqis) {
    engine::GameObject* t = turret.Get();
    if (t == nullptr) continue;
    const engine::Vector3 d = at - t->GetTransform().Position();
    // A block straight above or below a turret gives no heading, so the turret keeps the one it
    // has.
    if (d.x == 0.0f && d.z == 0.0f) continue;
    // With x first, the angle is measured from the z axis: an offset of (0, 0, 1) gives 0 and (1,
    // 0, 0) gives 90.
    t->GetTransform().SetEulerAngles({0.0f, std::atan2(d.x, d.z) * kRadToDeg, 0.0f});
  }
}

void WuQi003::ReturnToRest() {
  // The list is empty until AnimatorDisable has filled it. Equal sizes are what make one index
  // valid for both lists.
  if (wuqisEuler.size() != wuqis.size()) return;
  const float dt = engine::Time::DeltaTime();
  for (size_t i = 0; i < wuqis.size(); ++i) {
    engine::GameObject* t = wuqis[i].Get();
    if (t == nullptr) continue;
    const engine::Vector3 now = t->GetTransform().LocalEulerAngles();
    const engine::Vector3 rest = wuqisEuler[i];
    engine::Vector3& v = restVelocity_[i];
    t->GetTransform().SetLocalEulerAngles({SmoothDampAngle(now.x, rest.x, v.x, kRestSmoothTime, dt),
                                           SmoothDampAngle(now.y, rest.y, v.y, kRestSmoothTime, dt),
                                           SmoothDampAngle(now.z, rest.z, v.z, kRestSmoothTime, dt)});
  }
}

void WuQi003::OnAnimationComplete() {
  // A second completion within the 0.1 s restarts the wait instead of adding another call.
  CancelInvoke("AnimatorDisable");
  Invoke("AnimatorDisable", 0.1f);
}

void WuQi003::AnimatorDisable() {
  // Recorded once only: by a later call the turrets may have been aimed, and those angles would
  // become the rest pose.
  if (!wuqisEuler.empty()) return;
  for (const engine::Ref<engine::GameObject>& turret : wuqis) {
    const engine::GameObject* t = turret.Get();
    // A missing turret still gets an entry, so that the indices stay in step with wuqis.
    wuqisEuler.push_back(t != nullptr ? t->GetTransform().LocalEulerAngles() : engine::Vector3::Zero());
  }
}

}  // namespace game
