// Firing and releasing a pattern bullet, and the heading geometry of both planes.
#include "game/player/PatternBullet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/player/BulletUpdater.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

// Ties one bullet object to the flat list of motions that BulletUpdater steps. Shot gets the
// bullet a place in that list and fills its entry, Release and OnDisable take it out, and the
// queries read the entry through slot_, which is an index only while it is zero or more. The
// geometry functions at the end share one convention: 0 degrees points straight ahead and positive
// angles turn towards negative x.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void PatternBullet::Shot(const BulletShot& shot) {
  BulletUpdater* updater = BulletUpdater::Instance();
  if (updater == nullptr) {
    engine::Log::Warning("bullet '{}' not fired: there is no BulletUpdater", GetGameObject().Name());
    return;
  }
  updater->AddBullet(*this);
  // AddBullet reports nothing back, so InFlight tells whether the bullet got a slot. Without this
  // test MotionAt could be asked for index -1.
  if (!InFlight()) {
    engine::Log::Warning("bullet '{}' not fired: it is hidden", GetGameObject().Name());
    return;
  }
  BulletMotion& motion = updater->MotionAt(slot_);
  // A bullet already shooting keeps its whole present flight, the effect name included.
  if (motion.shooting) return;
  motion.m_speed = shot.speed;
  motion.m_angle = shot.angle;
  motion.m_accelSpeed = shot.accelSpeed;
  motion.m_accelTurn = shot.accelTurn;
  motion.m_homing = shot.homing.on;
  motion.m_homingTarget = shot.homing.target;
  motion.m_homingAngleSpeed = shot.homing.angleSpeed;
  motion.m_homingBeginDelayTime = shot.homing.beginDelayTime;
  motion.m_homingDurationTime = shot.homing.durationTime;
  motion.m_desDistance = shot.selfDestroy.distance;
  motion.m_desWaitTime = shot.selfDestroy.waitTime;
  desEffect_ = shot.selfDestroy.effect;
  motion.m_wave = shot.wave.on;
  motion.m_waveSpeed = shot.wave.speed;
  motion.m_waveRangeSize = shot.wave.rangeSize;
  motion.m_pauseAndResume = shot.pauseAndResume;
  motion.m_pauseTime = shot.pauseTime;
  motion.m_resumeTime = shot.resumeTime;
  motion.m_axisMove = shot.axisMove;
  motion.shooting = true;
  BulletUpdater::SetHeading(motion, shot.angle);
  // The counters start from zero with each accepted shot, so nothing counted earlier in this entry
  // carries over.
  motion.m_selfFrameCnt = 0.0f;
  motion.m_selfTimeCount = 0.0f;
  motion.m_recordMoveDistance = 0.0f;
  motion.m_desTimeCount = 0.0f;
}

void PatternBullet::Release() {
  engine::GameObject& object = GetGameObject();
  if (!object.ActiveSelf()) return;
  // Leaving the list comes before hiding, so the OnDisable that hiding sets off finds the flight
  // ended and does not remove the bullet twice.
  if (BulletUpdater* updater = BulletUpdater::Instance()) updater->RemoveBullet(*this);
  object.SetActive(false);
  engine::Transform& transform = object.GetTransform();
  transform.SetPosition(engine::Vector3::Zero());
  transform.SetRotation(engine::Quaternion::Identity());
}

void PatternBullet::StartAutoRelease(float seconds) {
  // The count lives in the motion entry, so an idle bullet has nowhere to keep it and the call
  // does nothing. A second call in one flight starts the count again.
  if (!InFlight()) return;
  BulletMotion& motion = BulletUpdater::Required().MotionAt(slot_);
  motion.autoRelease = true;
  motion.autoReleaseTime = seconds;
  motion.autoReleaseCount = 0.0f;
}

const BulletMotion* PatternBullet::Motion() const {
  return InFlight() ? &BulletUpdater::Required().MotionAt(slot_) : nullptr;
}

bool PatternBullet::shooting() const { return InFlight() && Motion()->shooting; }

float PatternBullet::m_desDistance() const { return InFlight() ? Motion()->m_desDistance : 0.0f; }

bool PatternBullet::_visible() const { return InFlight() && Motion()->_visible; }

// Hidden by anyone (a parent, a destroy): the updater must not step it any more.
void PatternBullet::OnDisable() {
  if (InFlight()) BulletUpdater::Required().RemoveBullet(*this);
}

engine::Vector3 PatternBullet::Direction(AXIS axis, float angle) {
  const float radians = angle * kDegToRad;
  // At 90 degrees this gives (-1, 0, 0) in both planes; at 0 it gives (0, 1, 0) or (0, 0, 1).
  const float side = -std::sin(radians);
  const float ahead = std::cos(radians);
  return axis == AXIS::X_AND_Y ? engine::Vector3{side, ahead, 0.0f} : engine::Vector3{side, 0.0f, ahead};
}

engine::Quaternion PatternBullet::HeadingRotation(AXIS axis, float angle) {
  // A positive turn about y carries forward towards positive x, so the field's angle is negated to
  // agree with Direction.
  return axis == AXIS::X_AND_Y ? engine::Quaternion::AngleAxis(angle, {0.0f, 0.0f, 1.0f})
                               : engine::Quaternion::AngleAxis(-angle, {0.0f, 1.0f, 0.0f});
}

float PatternBullet::HeadingOf(AXIS axis, const engine::Transform& transform) {
  const engine::Vector3 euler = transform.EulerAngles();
  return axis == AXIS::X_AND_Y ? euler.z : -euler.y;
}

float PatternBullet::AngleTowards(AXIS axis, engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector3 d = to - from;
  const float ahead = axis == AXIS::X_AND_Y ? d.y : d.z;
  // A target straight towards negative x gives 90, one towards positive x gives -90. Results lie
  // between -180 and 180, and equal points give 0.
  return std::atan2(-d.x, ahead) * kRadToDeg;
}

}  // namespace game
