// Getting and firing bullets for a shot, its callbacks, and the line-by-line firing routine.
#include "game/player/BaseShot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/player/BulletPool.h"
#include "game/player/ShotCtrl.h"

#include <cmath>

namespace game {

// Null means no template is set or no pool exists, each with its own warning; otherwise the result
// is whatever the pool returns. Callers have to check it.
PatternBullet* BaseShot::GetBullet(engine::Vector3 position, engine::Quaternion rotation, bool forceInstantiate) {
  if (m_bulletPrefab.empty()) {
    engine::Log::Warning("Cannot generate a bullet because BulletPrefab is not set.");
    return nullptr;
  }
  BulletPool* pool = BulletPool::Instance();
  if (pool == nullptr) {
    engine::Log::Warning("shot '{}' gets no bullet: there is no BulletPool", GetGameObject().Name());
    return nullptr;
  }
  return pool->GetBullet(m_bulletPrefab, position, rotation, forceInstantiate);
}

void BaseShot::ShotBullet(PatternBullet* bullet, float speed, float angle, const BulletHoming& homing,
                          const BulletSelfDestroy& selfDestroy, const BulletWave& wave) {
  // Lets a caller pass on the result of GetBullet without testing it first.
  if (bullet == nullptr) return;
  bullet->Shot({.speed = speed,
                .angle = angle,
                .accelSpeed = m_accelerationSpeed,
                .accelTurn = m_accelerationTurn,
                .homing = homing,
                .selfDestroy = selfDestroy,
                .wave = wave,
                .pauseAndResume = m_usePauseAndResume,
                .pauseTime = m_pauseTime,
                .resumeTime = m_resumeTime,
                .axisMove = Axis()});
  // Runs after Shot, so a listener gets a bullet that already has its flight settings and may
  // change it.
  if (!m_bulletFiredCallbackEvents.Empty()) m_bulletFiredCallbackEvents.Invoke(*bullet);
}

void BaseShot::ShotBullet(PatternBullet* bullet, float speed, float angle, const BulletSelfDestroy& selfDestroy) {
  // Default homing and wave settings go in here; the rest is the same as in the full form.
  ShotBullet(bullet, speed, angle, BulletHoming{}, selfDestroy, BulletWave{});
}

void BaseShot::AutoReleaseBullet(PatternBullet* bullet) {
  if (bullet == nullptr || !m_useAutoRelease) return;
  bullet->StartAutoRelease(m_autoReleaseTime);
}

void BaseShot::FiredShot() { m_shotFiredCallbackEvents.Invoke(); }

void BaseShot::FinishedShot() {
  // The callbacks run while m_shooting is still true, so a listener that calls StartLines on this
  // shot from here is turned away.
  m_shotFinishedCallbackEvents.Invoke();
  m_shooting = false;
}

float BaseShot::NwayAngle(int32_t wayNum, float centerAngle, float betweenAngle, int32_t way) {
  // An even fan has no middle way, so its base lies half a step below the centre. Around 90 with a
  // step of 10, four ways give 85, 95, 75, 105 and five give 90, 100, 80, 110, 70.
  const float base = wayNum % 2 == 0 ? centerAngle - betweenAngle / 2.0f : centerAngle;
  if (way % 2 == 0) return base - betweenAngle * static_cast<float>(way) / 2.0f;
  // `way` is odd here, so the integer division is exact: ways 1 and 2 are one step from the base,
  // ways 3 and 4 two steps.
  return base + betweenAngle * static_cast<float>((way + 1) / 2);
}

AXIS BaseShot::Axis() const {
  const ShotCtrl* controller = m_shotCtrl.Get();
  return controller != nullptr ? controller->m_axisMove : AXIS::X_AND_Y;
}

float BaseShot::HeadingAngle() const { return PatternBullet::HeadingOf(Axis(), GetTransform()); }

bool BaseShot::CheckBulletNumAndSpeed() const {
  if (m_bulletNum > 0 && m_bulletSpeed > 0.0f) return true;
  engine::Log::Warning("Cannot shot because BulletNum or BulletSpeed is not set.");
  return false;
}

bool BaseShot::CheckBulletNumSpeedAndWays(int32_t wayNum) const {
  if (m_bulletNum > 0 && m_bulletSpeed > 0.0f && wayNum > 0) return true;
  engine::Log::Warning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
  return false;
}

engine::GameObject* BaseShot::ResolveTarget(engine::Ref<engine::GameObject>& target, bool fromTag,
                                            std::string_view tag) {
  // The found object is stored in the caller's reference, so later calls skip the search while it
  // stays valid. The result can still be null.
  if (!target && fromTag) target = GetGameObject().GetScene().FindWithTag(tag);
  return target.Get();
}

void BaseShot::StartLines(int32_t wayNum, float nextLineDelay, FireOne fire) {
  // m_shooting is set by the routine and not here, so a routine that never starts cannot leave the
  // shot blocked.
  if (m_shooting) return;
  // `fire` is handed over by value and lives in the routine, because it is still needed after the
  // waits, when this call has long returned.
  StartCoroutine(FireLines(wayNum, nextLineDelay, std::move(fire)));
}

// Marks the shot as shooting only once the routine really runs (an inactive object runs none).
engine::Routine BaseShot::FireLines(int32_t wayNum, float nextLineDelay, FireOne fire) {
  m_shooting = true;
  int32_t way = 0;
  for (int32_t i = 0; i < m_bulletNum; ++i) {
    // Tested before a bullet is fired and not after, so no wait follows the last line. Six bullets
    // in lines of three wait once, before index 3, and run the fired callbacks twice, the second
    // time at the end.
    if (way >= wayNum) {
      way = 0;
      // Without a delay the ways still start over at 0, but all lines leave in one go and the
      // fired callbacks run once.
      if (nextLineDelay > 0.0f) {
        FiredShot();
        co_await engine::Wait(nextLineDelay);
      }
    }
    // Position and rotation are read anew for each bullet, so after a wait the next line starts
    // from where the object is by then.
    PatternBullet* bullet = GetBullet(GetTransform().Position(), GetTransform().Rotation());
    // Leaves the loop but not the routine, so the finished callbacks still run and m_shooting is
    // cleared.
    if (bullet == nullptr) break;
    fire(*bullet, i, way);
    // Comes after `fire`, as the release time counts from this flight.
    AutoReleaseBullet(bullet);
    ++way;
  }
  // Reached with zero bullets too, so whoever waits for the finished callback is still told.
  FiredShot();
  FinishedShot();
}

}  // namespace game
