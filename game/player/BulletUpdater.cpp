// The bullet step: pause window, turning (homing, acceleration, waving), speed, movement, self-destruction
// and automatic release, for every bullet of the flat list in one loop.
#include "game/player/BulletUpdater.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Visibility.h"
#include "engine/ui/Canvas.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/player/ShotTimer.h"

#include <cmath>

namespace game {
namespace {

// Runs in LateUpdate: reads the frame's times, then steps the entries of the flat list, each in
// the order release countdown, pause check, turn, speed, move and visibility. Step only tells how
// a flight ended; StepBullets then plays the effect and releases the bullet. A listed bullet's
// slot_ is its index in the list, so whatever moves an entry must rewrite it. During a step a
// removal only empties its entry, and the holes are closed after the loop.
enum class StepEnd { Flying, SelfDestroyed, AutoReleased };

// The camera's view of the field, read once a frame; canvas bullets count as visible on the canvas.
struct VisibleAreas {
  engine::Vector2 fieldMin;
  engine::Vector2 fieldMax;
};

// Brings an angle into [0, 360): -30 becomes 330. The last test is for a tiny negative remainder,
// which rounds to exactly 360 when 360 is added.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Towards `target` by at most `maxDelta` degrees, the shorter way round.
float MoveTowardsAngle(float current, float target, float maxDelta) {
  // The remainder lies in [-180, 180], so from 350 to 10 the difference is +20 and not -340.
  const float delta = std::remainder(target - current, 360.0f);
  if (std::fabs(delta) <= maxDelta) return target;
  return current + std::copysign(maxDelta, delta);
}

bool InPauseWindow(const BulletMotion& b) {
  // The window is half open: with a pause at 1 and a resume at 2, the bullet is held at 1.0 and
  // flies again at 2.0. A negative pause time, or a resume time not after it, gives no window.
  return b.m_pauseAndResume && b.m_pauseTime >= 0.0f && b.m_pauseTime < b.m_resumeTime &&
         b.m_pauseTime <= b.m_selfTimeCount && b.m_selfTimeCount < b.m_resumeTime;
}

void Turn(BulletMotion& b, const BulletUpdater::FrameStep& step) {
  const engine::GameObject* target = b.m_homing ? b.m_homingTarget.Get() : nullptr;
  if (target != nullptr && b.m_selfTimeCount > b.m_homingBeginDelayTime && target->ActiveInHierarchy()) {
    // Delay and duration both count from the start of the flight: a delay of 1 and a duration of 3
    // home for about 2 seconds. The frame that switches homing off still turns; a duration of 0
    // sets no end.
    if (b.m_homingDurationTime > 0.0f && b.m_selfTimeCount > b.m_homingDurationTime) b.m_homing = false;
    if (b.m_homingAngleSpeed > 0.0f) {
      const float toward =
          PatternBullet::AngleTowards(b.m_axisMove, b.transform->Position(), target->GetTransform().Position());
      BulletUpdater::SetHeading(b, MoveTowardsAngle(b.heading, toward, b.m_homingAngleSpeed * step.deltaTime));
    }
    return;
  }
  if (!b.m_wave) {
    if (b.m_accelTurn != 0.0f) BulletUpdater::SetHeading(b, b.heading + b.m_accelTurn * step.deltaTime);
    return;
  }
  // The sine swings around m_angle, not around the last heading, so the offsets do not add up. A
  // range size of 40 swings 20 degrees to each side.
  b.m_angle += b.m_accelTurn * step.deltaTime;
  if (b.m_waveSpeed > 0.0f && b.m_waveRangeSize > 0.0f) {
    BulletUpdater::SetHeading(
        b, b.m_angle + b.m_waveRangeSize * 0.5f * std::sin(b.m_waveSpeed * b.m_selfFrameCnt / 100.0f));
    b.m_selfFrameCnt += step.deltaFrameCount;
  }
}

bool CoveredDestroyDistance(const BulletMotion& b) {
  // A distance of 0 means no limit. Move asks this too, so a bullet that has covered its distance
  // stands still during its wait.
  return b.m_desDistance != 0.0f && b.m_recordMoveDistance >= b.m_desDistance;
}

void Move(BulletMotion& b, float dt) {
  if (CoveredDestroyDistance(b)) return;
  const float distance = b.m_speed * dt;
  b.transform->SetLocalPosition(b.transform->LocalPosition() + b.direction * distance);
  b.m_recordMoveDistance += distance;
}

bool IsVisible(const BulletMotion& b, const VisibleAreas& areas) {
  const engine::Vector3 p = b.transform->Position();
  if (b.m_axisMove == AXIS::X_AND_Y) {
    return p.x >= 0.0f && p.x <= engine::Canvas::kReferenceWidth && p.y >= 0.0f &&
           p.y <= engine::Canvas::kReferenceHeight;
  }
  // The field lies in x and z, so the y of the area's corners is compared with the bullet's z.
  return p.x >= areas.fieldMin.x && p.x <= areas.fieldMax.x && p.z >= areas.fieldMin.y && p.z <= areas.fieldMax.y;
}

StepEnd Step(BulletMotion& b, const BulletUpdater::FrameStep& step, const VisibleAreas& areas) {
  if (b.autoRelease) {
    b.autoReleaseCount += step.timerDeltaTime;
    // Checked first: a bullet due for release does not move any more, and it gets no destroy
    // effect, which is kept for SelfDestroyed.
    if (b.autoReleaseCount >= b.autoReleaseTime) return StepEnd::AutoReleased;
  }
  // Counted before the pause test, or a held bullet would never reach its resume time.
  b.m_selfTimeCount += step.deltaTime;
  // A frame without time (timer paused, clock stopped) holds every bullet, its waving too.
  if (!b.shooting || step.deltaTime == 0.0f || InPauseWindow(b)) return StepEnd::Flying;
  Turn(b, step);
  b.m_speed += b.m_accelSpeed * step.deltaTime;
  Move(b, step.deltaTime);
  b._visible = IsVisible(b, areas);
  if (!CoveredDestroyDistance(b)) return StepEnd::Flying;
  // The frame that covers the distance already counts towards the wait, so a wait of 0 ends the
  // flight at once.
  b.m_desTimeCount += step.deltaTime;
  return b.m_desTimeCount >= b.m_desWaitTime ? StepEnd::SelfDestroyed : StepEnd::Flying;
}

void PlayDestroyEffect(const PatternBullet& bullet, engine::Vector3 position) {
  const std::string& name = bullet.m_desEffect();
  if (name.empty()) return;
  EffectManager::Required().Play(name, position, false);
  AudioManager::Required().Play(name);
}

}  // namespace

void BulletUpdater::Awake() {
  RegisterInstance(this);
  bullets_.reserve(1024);
}

void BulletUpdater::OnDestroy() {
  for (BulletMotion& motion : bullets_) {
    // A slot of -1 means in no list, so no bullet keeps an index into the cleared vector.
    if (motion.bullet != nullptr) motion.bullet->slot_ = -1;
  }
  bullets_.clear();
  liveCount_ = 0;
  UnregisterInstance(this);
}

void BulletUpdater::LateUpdate() { StepBullets(ReadTimer()); }

BulletUpdater::FrameStep BulletUpdater::ReadTimer() {
  if (const ShotTimer* timer = ShotTimer::Instance()) {
    return {timer->BulletDeltaTime(), timer->BulletDeltaFrameCount(), timer->m_deltaTime};
  }
  if (!reportedNoTimer_) {
    engine::Log::Warning("there is no ShotTimer: bullets run on the frame time");
    reportedNoTimer_ = true;
  }
  const float dt = engine::Time::DeltaTime();
  return {dt, ShotTimer::FrameCountOf(dt), dt};
}

void BulletUpdater::AddBullet(PatternBullet& bullet) {
  if (bullet.InFlight() || !bullet.IsActiveAndEnabled()) return;
  // Growing past the reserved capacity moves the entries, so a reference into the list must not be
  // kept across this call.
  BulletMotion& motion = bullets_.emplace_back();
  motion.bullet = &bullet;
  motion.transform = &bullet.GetTransform();
  bullet.slot_ = static_cast<int>(bullets_.size() - 1);
  ++liveCount_;
}

void BulletUpdater::RemoveBullet(PatternBullet& bullet) {
  if (!bullet.InFlight()) return;
  const size_t slot = static_cast<size_t>(bullet.slot_);
  bullet.slot_ = -1;
  --liveCount_;
  // Moving entries now would make the running loop miss a bullet or use a wrong index, so the
  // entry is emptied where it stands.
  if (stepping_) {
    bullets_[slot].bullet = nullptr;
    bullets_[slot].m_homingTarget = nullptr;
    hasHoles_ = true;
    return;
  }
  // Outside a step the last entry fills the gap, which is quick but changes the order: removing
  // slot 2 of 10 moves entry 9 to slot 2.
  if (slot + 1 != bullets_.size()) {
    bullets_[slot] = std::move(bullets_.back());
    bullets_[slot].bullet->slot_ = static_cast<int>(slot);
  }
  bullets_.pop_back();
}

void BulletUpdater::StepBullets(const FrameStep& step) {
  const VisibleAreas areas{engine::Visibility::Min(), engine::Visibility::Max()};
  stepping_ = true;
  // Bullets fired by what runs from here (an effect's start-up) wait for the next frame.
  const size_t count = bullets_.size();
  for (size_t i = 0; i < count; ++i) {
    if (bullets_[i].bullet == nullptr) continue;
    const StepEnd end = Step(bullets_[i], step, areas);
    if (end == StepEnd::Flying) continue;
    PatternBullet& bullet = *bullets_[i].bullet;
    if (end == StepEnd::SelfDestroyed && bullets_[i]._visible)
      PlayDestroyEffect(bullet, bullets_[i].transform->Position());
    bullet.Release();
  }
  stepping_ = false;
  if (hasHoles_) CloseHoles();
}

void BulletUpdater::CloseHoles() {
  size_t kept = 0;
  for (size_t i = 0; i < bullets_.size(); ++i) {
    if (bullets_[i].bullet == nullptr) continue;
    // Entries only move towards the front, so none is overwritten before it is read: with holes at
    // 1 and 3, entry 2 goes to 1 and entry 4 to 2.
    if (kept != i) bullets_[kept] = std::move(bullets_[i]);
    bullets_[kept].bullet->slot_ = static_cast<int>(kept);
    ++kept;
  }
  bullets_.resize(kept);
  hasHoles_ = false;
}

void BulletUpdater::SetHeading(BulletMotion& motion, float angle) {
  // Heading, direction and rotation change together; a new heading alone would leave the bullet
  // flying and facing the old way.
  motion.heading = Wrap360(angle);
  motion.direction = PatternBullet::Direction(motion.m_axisMove, motion.heading);
  motion.transform->SetLocalRotation(PatternBullet::HeadingRotation(motion.m_axisMove, motion.heading));
}

}  // namespace game
