// A boss level played in the world with its screens: the boss wakes at the last stop of the camera
// path and the exit door waits for it.
#include "game/enemy/BossBase.h"
#include "game/level/LevelLight.h"
#include "game/level/Path_Camera.h"
#include "tests/ui/ScreenWorld.h"

namespace game::ui_test {
namespace {

using BossLevel = ScreenWorld;

TEST_F(BossLevel, TheBossWakesAtTheLastStopAndTheDoorWaitsForIt) {
  Enter(10);
  ASSERT_NE(level->levelCache.Get(), nullptr);
  BossBase* boss = level->levelCache->GetGameObject().GetComponentInChildren<BossBase>();
  ASSERT_NE(boss, nullptr);
  const LevelLight* door = LevelLight::Instance();
  ASSERT_NE(door, nullptr);
  ASSERT_TRUE(RunUntil(
      [&] {
        for (Enemy* block : Blocks()) {
          if (block != boss && block->hp() > BigInteger(0)) block->Hurt(block->hp(), false);
        }
        return boss->aiActive || door->opening;
      },
      120.0));
  EXPECT_TRUE(boss->aiActive);
  EXPECT_FALSE(door->opening);
  ASSERT_TRUE(GrindUntilTheDoorOpens());
  EXPECT_FALSE(boss->GetGameObject().ActiveSelf());
  EXPECT_EQ(level->levelProgress(), 100);
}

TEST_F(BossLevel, TheEndCheckWaitsWhileTheRigTravelsToTheLastStop) {
  Enter(10);
  Step(0.3);
  ASSERT_TRUE(level->levelCache);
  BossBase* boss = level->levelCache->GetGameObject().GetComponentInChildren<BossBase>();
  ASSERT_NE(boss, nullptr);
  const auto doorOpen = [] { return LevelLight::Instance() == nullptr || LevelLight::Instance()->opening; };
  // Every planned block spawned and gone, and the last wave sends the rig to the boss.
  enemies->ClearAllEnemy();
  level->_enemyCreateIndex = level->_enemyCreateTargetIndex = static_cast<int32_t>(level->_enemy_init_pool.size());
  level->_createEnemying = false;
  Path_Camera::Instance()->Next(true);
  level->CheckAllEnemyDeath();
  Step(Path_Camera::kMoveSeconds - 0.5);
  EXPECT_FALSE(doorOpen());
  Step(0.6);
  EXPECT_TRUE(boss->aiActive);
  Step(1.1);
  EXPECT_FALSE(doorOpen());
  boss->Hurt(boss->hp(), false);
  ASSERT_TRUE(GrindUntilTheDoorOpens());
}

}  // namespace
}  // namespace game::ui_test
