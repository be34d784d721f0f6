// A headless world with the bullet services (pool, updater, shot timer), a bullet template and
// helpers to fire bullets and shots, shared by the bullet-pattern tests.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "game/player/BulletPool.h"
#include "game/player/BulletUpdater.h"
#include "game/player/PatternBullet.h"
#include "game/player/ShotCtrl.h"
#include "game/player/ShotTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::bullet_test {

inline constexpr const char* kBullet = "Bullet/EnemyBullet";

// The heading of a bullet in flight, in [0, 360).
inline float HeadingOf(const PatternBullet& bullet) { return bullet.Motion()->heading; }

// The signed difference of two angles, folded into (-180, 180].
inline float AngleBetween(float a, float b) { return std::remainder(a - b, 360.0f); }

class BulletWorld : public ::testing::Test {
 public:
  BulletWorld() {
    engine::Resources::RegisterTemplate(kBullet, [](engine::GameObject& root) { root.AddComponent<PatternBullet>(); });
  }

  // A bullet from the pool at `from`, fired at once.
  PatternBullet& Fire(const BulletShot& shot, engine::Vector3 from = {}) {
    PatternBullet* bullet = pool.GetBullet(kBullet, from, engine::Quaternion::Identity());
    EXPECT_NE(bullet, nullptr);
    bullet->Shot(shot);
    return *bullet;
  }

  // A shot on its own object under a controller of the given plane that does not start by itself.
  template <typename Shot>
  Shot& MakeShot(AXIS axis = AXIS::X_AND_Z, engine::Vector3 position = {}) {
    engine::GameObject& holder = engine.GetScene().CreateObject("shot");
    holder.GetTransform().SetPosition(position);
    ShotCtrl& controller = *holder.AddComponent<ShotCtrl>();
    controller.m_axisMove = axis;
    controller.m_startOnAwake = false;
    Shot& shot = *holder.AddComponent<Shot>();
    shot.m_bulletPrefab = kBullet;
    shot.m_shotCtrl = &controller;
    return shot;
  }

  // Every bullet in flight, in no particular order.
  std::vector<PatternBullet*> InFlight() const {
    std::vector<PatternBullet*> flying;
    if (const BulletPool::BulletList* list = pool.PoolList(kBullet)) {
      for (const engine::Ref<PatternBullet>& bullet : *list) {
        if (bullet && bullet->InFlight()) flying.push_back(bullet.Get());
      }
    }
    return flying;
  }

  void RunFrames(int frames) { engine.RunFrames(frames); }
  void RunSeconds(double seconds) { engine.RunSeconds(seconds); }

  engine::Engine engine;
  engine::GameObject& services = engine.GetScene().CreateObject("BulletServices");
  BulletPool& pool = *services.AddComponent<BulletPool>();
  BulletUpdater& updater = *services.AddComponent<BulletUpdater>();
  ShotTimer& timer = *services.AddComponent<ShotTimer>();
};

}  // namespace game::bullet_test
