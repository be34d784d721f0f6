// The bullet pool: lists per template under the pool's object, reuse of hidden bullets, new bullets
// when forced or when none is free, dropping of destroyed ones, and templates that cannot be had.
#include "tests/player/BulletWorld.h"

#include "engine/Log.h"
#include "game/player/CircleShot.h"

namespace game::bullet_test {
namespace {

using BulletPoolTest = BulletWorld;

// Asks the pool for a bullet at a fixed place, by default from the fixture's template and without
// forcing a new one. The tests take bullets through it, release or destroy them, and compare
// pointers to tell a reused bullet from a new one. The updater's count follows the bullets in
// flight, while PoolList also holds the released ones, so the two numbers differ once a bullet is
// released.
PatternBullet* Get(BulletPool& pool, std::string_view prefab = kBullet, bool force = false) {
  return pool.GetBullet(prefab, {1, 0, 2}, engine::Quaternion::Identity(), force);
}

TEST_F(BulletPoolTest, NewBulletsAreMadeUnderThePoolNamedAfterTheirTemplateAndPlaced) {
  // The template has no components, yet a PatternBullet comes back, so the pool adds one where it
  // is lacking.
  engine::Resources::RegisterTemplate("Bullet/PlainEnemyBullet", [](engine::GameObject&) {});
  PatternBullet* bullet = Get(pool, "Bullet/PlainEnemyBullet");
  ASSERT_NE(bullet, nullptr);
  // The name is the part of the template path after the slash.
  EXPECT_EQ(bullet->GetGameObject().Name(), "PlainEnemyBullet");
  EXPECT_EQ(bullet->GetTransform().Parent(), &services.GetTransform());
  EXPECT_EQ(bullet->GetTransform().Position(), (engine::Vector3{1, 0, 2}));
  EXPECT_TRUE(bullet->InFlight());
  EXPECT_EQ(updater.BulletCount(), 1);
}

TEST_F(BulletPoolTest, AReleasedBulletIsReusedAndForcingMakesANewOne) {
  PatternBullet* first = Get(pool);
  PatternBullet* second = Get(pool);
  ASSERT_NE(first, second);
  pool.ReleaseBullet(first);
  EXPECT_EQ(updater.BulletCount(), 1);
  EXPECT_EQ(Get(pool), first);
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());
  pool.ReleaseBullet(second);
  // second is free at this point, but forcing passes it over and the list grows from two to three.
  PatternBullet* forced = Get(pool, kBullet, true);
  EXPECT_NE(forced, second);
  EXPECT_EQ(pool.PoolList(kBullet)->size(), 3u);
  // Released bullets stay: the pool never destroys them.
  RunFrames(1);
  for (const engine::Ref<PatternBullet>& bullet : *pool.PoolList(kBullet)) EXPECT_TRUE(bullet);
}

TEST_F(BulletPoolTest, DestroyedBulletsDropOutOfTheirList) {
  PatternBullet* kept = Get(pool);
  PatternBullet* doomed = Get(pool);
  pool.ReleaseBullet(kept);
  pool.ReleaseBullet(doomed);
  // Both bullets are free, so only the destruction of this one decides which comes back and leaves
  // the list with a single entry.
  engine.GetScene().Destroy(doomed->GetGameObject());
  RunFrames(1);
  EXPECT_EQ(Get(pool), kept);
  const BulletPool::BulletList& list = *pool.PoolList(kBullet);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Get(), kept);
}

TEST_F(BulletPoolTest, ListsAreKeptPerTemplate) {
  engine::Resources::RegisterTemplate("Bullet/Other",
                                      [](engine::GameObject& root) { root.AddComponent<PatternBullet>(); });
  PatternBullet* one = Get(pool);
  pool.ReleaseBullet(one);
  // one is free but belongs to another template, so it is not handed out and each list ends with
  // one bullet.
  PatternBullet* other = Get(pool, "Bullet/Other");
  EXPECT_NE(other, one);
  EXPECT_EQ(pool.PoolList(kBullet)->size(), 1u);
  EXPECT_EQ(pool.PoolList("Bullet/Other")->size(), 1u);
}

TEST_F(BulletPoolTest, AShotWithoutATemplateOrAMissingTemplateGetsNoBullet) {
  CircleShot& shot = MakeShot<CircleShot>();
  // An empty template name is caught with its own message, whereas an unknown one is logged by its
  // path.
  shot.m_bulletPrefab.clear();
  engine::LogCapture capture;
  EXPECT_EQ(shot.GetBullet({}, engine::Quaternion::Identity()), nullptr);
  EXPECT_TRUE(capture.Contains("Cannot generate a bullet because BulletPrefab is not set."));
  EXPECT_EQ(Get(pool, "Bullet/Missing"), nullptr);
  EXPECT_TRUE(capture.Contains("Bullet/Missing"));
  // Neither failed request left a bullet with the updater.
  EXPECT_EQ(updater.BulletCount(), 0);
}

}  // namespace
}  // namespace game::bullet_test
