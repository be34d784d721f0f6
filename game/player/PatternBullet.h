// The component on every pattern bullet: what a shot hands it, the flight state the updater steps,
// and the plane geometry of headings.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// X_AND_Y: the heading is the turn about z and bullets move along their up direction (the canvas).
// X_AND_Z: the heading is the negated turn about y and bullets move along their forward direction (the field).
enum class AXIS : int32_t { X_AND_Y = 0, X_AND_Z = 1 };

struct BulletHoming {
  bool on = false;
  engine::Ref<engine::GameObject> target;
  float angleSpeed = 0.0f;  // degrees per second
  float beginDelayTime = 0.0f;
  float durationTime = 0.0f;  // 0: for the whole flight
};

struct BulletSelfDestroy {
  float distance = 0.0f;  // 0: never
  float waitTime = 0.0f;
  std::string effect;  // effect and sound name; empty: none
};

struct BulletWave {
  bool on = false;
  float speed = 0.0f;
  float rangeSize = 0.0f;  // degrees, peak to peak
};

// Everything a shot hands to its bullet.
struct BulletShot {
  float speed = 0.0f;
  float angle = 0.0f;
  float accelSpeed = 0.0f;
  float accelTurn = 0.0f;
  BulletHoming homing{};
  BulletSelfDestroy selfDestroy{};
  BulletWave wave{};
  bool pauseAndResume = false;
  float pauseTime = 0.0f;
  float resumeTime = 0.0f;
  AXIS axisMove = AXIS::X_AND_Y;
};

class PatternBullet;

// One bullet in flight as the updater steps it: plain values in one flat list.
struct BulletMotion {
  PatternBullet* bullet = nullptr;  // null: it left play during this frame's step
  engine::Transform* transform = nullptr;
  engine::Ref<engine::GameObject> m_homingTarget;
  engine::Vector3 direction;  // unit vector of the heading in its plane
  float heading = 0.0f;       // degrees in [0, 360), as the object is turned
  float m_speed = 0.0f;
  float m_angle = 0.0f;  // the centre line of waving
  float m_accelSpeed = 0.0f;
  float m_accelTurn = 0.0f;
  float m_homingAngleSpeed = 0.0f;
  float m_homingBeginDelayTime = 0.0f;
  float m_homingDurationTime = 0.0f;
  float m_desDistance = 0.0f;
  float m_desWaitTime = 0.0f;
  float m_recordMoveDistance = 0.0f;
  float m_desTimeCount = 0.0f;
  float m_waveSpeed = 0.0f;
  float m_waveRangeSize = 0.0f;
  float m_pauseTime = 0.0f;
  float m_resumeTime = 0.0f;
  float m_selfFrameCnt = 0.0f;
  float m_selfTimeCount = 0.0f;
  float autoReleaseTime = 0.0f;
  float autoReleaseCount = 0.0f;
  AXIS m_axisMove = AXIS::X_AND_Y;
  bool shooting = false;
  bool m_homing = false;
  bool m_wave = false;
  bool m_pauseAndResume = false;
  bool _visible = true;
  bool autoRelease = false;
};

class PatternBullet : public engine::Component {
 public:
  // Stores the shot unless the bullet is already shooting. A shown bullet not yet in the updater's
  // list is put there first.
  void Shot(const BulletShot& shot);
  // Out of the updater's list and hidden; it stays in its pool. Position and rotation go back to the
  // origin only after every on-hide handler has seen where the bullet was.
  void Release();
  // Counts the shot timer's frame time from now; at `seconds` the bullet is released, unless this
  // flight has ended by then (a later flight starts its own count).
  void StartAutoRelease(float seconds);

  bool InFlight() const { return slot_ >= 0; }
  // The flight state; null while the bullet is idle.
  const BulletMotion* Motion() const;
  bool shooting() const;
  float m_desDistance() const;
  bool _visible() const;
  const std::string& m_desEffect() const { return desEffect_; }

  void OnDisable() override;

  // Plane geometry: the unit direction and the rotation of a heading, the heading of a transform,
  // and the heading from one point towards another.
  static engine::Vector3 Direction(AXIS axis, float angle);
  static engine::Quaternion HeadingRotation(AXIS axis, float angle);
  static float HeadingOf(AXIS axis, const engine::Transform& transform);
  static float AngleTowards(AXIS axis, engine::Vector3 from, engine::Vector3 to);

 private:
  friend class BulletUpdater;

  int slot_ = -1;  // index in the updater's list while in flight
  std::string desEffect_;
};

}  // namespace game
