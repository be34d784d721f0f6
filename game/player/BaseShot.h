// The base of every shot: its bullet settings and callbacks, getting and firing bullets, and the
// line-by-line firing that the fans and streams share.
#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/player/PatternBullet.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class ShotCtrl;

class BaseShot : public engine::Behaviour {
 public:
  std::string m_bulletPrefab;  // template path of the bullet
  int32_t m_bulletNum = 10;
  float m_bulletSpeed = 2.0f;
  float m_accelerationSpeed = 0.0f;
  float m_accelerationTurn = 0.0f;
  bool m_usePauseAndResume = false;
  float m_pauseTime = 0.0f;
  float m_resumeTime = 0.0f;
  bool m_useAutoRelease = false;
  float m_autoReleaseTime = 10.0f;
  engine::CallbackList<> m_shotFiredCallbackEvents;
  engine::CallbackList<> m_shotFinishedCallbackEvents;
  // Each bullet right after it is fired (the gold launcher marks its coins here).
  engine::CallbackList<PatternBullet&> m_bulletFiredCallbackEvents;
  engine::Vector3 bulletSize = engine::Vector3::One();
  bool m_shooting = false;
  engine::Ref<ShotCtrl> m_shotCtrl;  // the controller that fired it last

  virtual void Shot() = 0;

  // Logs and returns null without a bullet template.
  PatternBullet* GetBullet(engine::Vector3 position, engine::Quaternion rotation, bool forceInstantiate = false);
  // Both forms add this shot's acceleration, pause window and its controller's plane. A null bullet is ignored.
  void ShotBullet(PatternBullet* bullet, float speed, float angle, const BulletHoming& homing,
                  const BulletSelfDestroy& selfDestroy, const BulletWave& wave);
  void ShotBullet(PatternBullet* bullet, float speed, float angle, const BulletSelfDestroy& selfDestroy = {});
  // With `m_useAutoRelease`, the bullet is released after `m_autoReleaseTime` seconds of this flight.
  void AutoReleaseBullet(PatternBullet* bullet);
  void FiredShot();
  void FinishedShot();

  void OnDisable() override { m_shooting = false; }

  // The angle of way `way` in a fan of `wayNum` ways: the centre first, then alternately one step
  // to each side; an even fan straddles the centre.
  static float NwayAngle(int32_t wayNum, float centerAngle, float betweenAngle, int32_t way);

 protected:
  // Aims and fires one bullet: its index in the shot and its way in the current line.
  using FireOne = std::function<void(PatternBullet& bullet, int32_t index, int32_t way)>;

  // The plane of the controller that fired this shot; X_AND_Y without one.
  AXIS Axis() const;
  // Where this shot's object is heading in that plane.
  float HeadingAngle() const;
  // Each logs its warning and returns false when the shot cannot fire.
  bool CheckBulletNumAndSpeed() const;
  bool CheckBulletNumSpeedAndWays(int32_t wayNum) const;
  // The target, taken from the tag when none is set and `fromTag` asks for it.
  engine::GameObject* ResolveTarget(engine::Ref<engine::GameObject>& target, bool fromTag, std::string_view tag);
  // Unless already shooting: m_bulletNum bullets from this object's position, in lines of `wayNum`
  // with `nextLineDelay` between lines (the fired callbacks run before each wait), then the fired and
  // finished callbacks. Stops early when no bullet can be had.
  void StartLines(int32_t wayNum, float nextLineDelay, FireOne fire);

 private:
  engine::Routine FireLines(int32_t wayNum, float nextLineDelay, FireOne fire);
};

}  // namespace game
