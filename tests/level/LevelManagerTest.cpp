// The level flow as a player lives it: entering, waves, the door, win, death, revive and leaving.
#include "engine/Log.h"
#include "game/level/LevelLight.h"
#include "game/level/Path_Camera.h"
#include "game/player/Player.h"
#include "game/player/PropManager.h"
#include "tests/level/LevelWorld.h"

#include <filesystem>

namespace game::level_test {
namespace {

using Flow = LevelWorld;

// Entering loads the scene and starts play with progress 0, while the wave is still being created.
// Blocks arrive some time later, so the test waits for the first one and then compares its place
// with the camera's view at that moment.
TEST_F(Flow, EnteringALevelSpawnsItsFirstWaveAtTheCameraStop) {
  Enter(2);
  ASSERT_TRUE(level->levelCache);
  EXPECT_TRUE(level->leveling);
  EXPECT_EQ(level->levelConfig().id, 2);
  EXPECT_EQ(level->levelProgress(), 0);
  EXPECT_TRUE(level->_createEnemying);
  ASSERT_TRUE(RunUntil([this] { return enemies->activeEnemyCount() > 0; }, 5.0));
  const Enemy& first = *Blocks().front();
  const engine::Vector3 at = first.GetTransform().Position();
  EXPECT_GE(at.x, Path_Camera::MIN_WORLD_REALTIME().x);
  EXPECT_LE(at.x, Path_Camera::MAX_WORLD_REALTIME().x);
  EXPECT_GE(at.z, Path_Camera::MIN_WORLD_REALTIME().z);
  EXPECT_LE(at.z, Path_Camera::MAX_WORLD_REALTIME().z);
}

TEST_F(Flow, ALateReviveDoesNothing) {
  Enter(5);
  level->reviveTimes = 1;
  level->HitPlayer();
  // The field is cleared some time after the hit. Waiting for that moment is what makes the revive
  // late.
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 3.0));
  level->Revive();
  EXPECT_FALSE(level->leveling);
  EXPECT_EQ(level->reviveTimes, 1);
}

TEST_F(Flow, ClearingALevelKeepsItsProgressAndStopsItsWaves) {
  Enter(6);
  // At least two blocks are needed, so that one death leaves the level partly done and blocks
  // still on the field.
  ASSERT_TRUE(RunUntil([this] { return enemies->activeEnemyCount() > 1; }, 10.0));
  Blocks().front()->Hurt(Blocks().front()->hp(), false);
  // Both numbers are read before leaving, because the clean-up must not count the blocks it
  // removes as deaths.
  const int32_t deaths = level->enemy_count_death();
  const int32_t progress = level->levelProgress();
  level->ExitLevel(false, false);
  EXPECT_EQ(level->enemy_count_death(), deaths);
  EXPECT_EQ(level->levelProgress(), progress);
  // Five more seconds would be enough for a wave that was still running to show itself by new
  // blocks.
  Step(5.0);
  EXPECT_EQ(enemies->activeEnemyCount(), 0);
  EXPECT_FALSE(level->_createEnemying);
}

TEST_F(Flow, AHitWhileTheDoorTakesTheShipInIsIgnored) {
  Enter(2);
  ASSERT_TRUE(GrindUntilTheDoorOpens());
  // The door has opened and the level is not settled yet, so a hit that counted here would turn
  // the win into a loss.
  level->HitPlayer();
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 5.0));
  EXPECT_EQ(level->levelSettle, SettleType::Win);
}

TEST_F(Flow, PastTheLastTableLevelTheLastRowIsPlayedAgain) {
  // The last key of the table is its highest level, so last + 1 has no row of its own.
  const int32_t last = ConfigLoadManager::levelConfig().dict().rbegin()->first;
  Data().UNLOCK_LEVEL_COUNT = last + 1;
  Enter(last + 1);
  EXPECT_EQ(level->levelConfig().id, last);
  EXPECT_TRUE(level->levelCache);
  // Replaying the last row must not pull the player's unlocked count back to that row.
  EXPECT_EQ(Data().UNLOCK_LEVEL_COUNT, last + 1);
}

TEST_F(Flow, ThePowerUpPoolGrowsFromLevelSixteen) {
  // The unlocked count and the entered level are raised together, from 15 to 16. The two new types
  // are appended, so the first four keep their places.
  Data().UNLOCK_LEVEL_COUNT = 15;
  Enter(15);
  EXPECT_EQ(level->propTypePool.size(), 4u);
  level->ExitLevel(false, true);
  Data().UNLOCK_LEVEL_COUNT = 16;
  Enter(16);
  ASSERT_EQ(level->propTypePool.size(), 6u);
  EXPECT_EQ(level->propTypePool[4], PropType::DiRenJiaSu);
  EXPECT_EQ(level->propTypePool[5], PropType::EnemyBodyx2);
}

TEST_F(Flow, NoMoreThanTwoLevelsInARowGoWithoutMoney) {
  // Two levels without money have already passed, so this entry must give money and set the count
  // back to 0.
  values->noMoneylevel = 2;
  Enter(6);
  EXPECT_TRUE(values->isMoneyLevel);
  EXPECT_EQ(values->noMoneylevel, 0);
}

TEST_F(Flow, TheSawGrindsABlockAtTheUpgradedRateAndAttack) {
  // Attack and shot speed get different levels, so reading the wrong row for either would show in
  // the numbers below.
  Data().PLAYER_ATK_LV = 3;
  Data().PLAYER_SHOTSPEED_LV = 1;
  Enter(1);  // blocks never hurt the ship by contact in the first level
  const BigInteger atk(std::string_view(ConfigLoadManager::playerConfig().GetData(3)->atk));
  EXPECT_EQ(level->player_atk(), atk);
  // The first wave is the last one: the camera moves on to the next stop first.
  ASSERT_TRUE(RunUntil([] { return Path_Camera::Instance() != nullptr && !Path_Camera::Instance()->moving; }, 10.0));
  Player& ship = *PlayerManager::Instance()->player;
  const engine::Vector3 at = ship.GetTransform().Position();
  // The block stands still 0.9 beside the ship and has hit points for 50 strikes, so it survives
  // the measurement.
  Enemy& block = *enemies->Create(EnemyType::Enemy01, at + engine::Vector3{0.9f, 0.0f, 0.0f}, 1, atk * BigInteger(50),
                                  {0.0f, 0.0f, 0.0f});
  const float interval = 1.0f / ConfigLoadManager::playerConfig().GetData(1)->shotSpeed;
  // Three intervals and a little more give at least three strikes: 50 - 3 = 47 attacks left. The
  // lower limit of 45 leaves room for two extra ones.
  Step(interval * 3.0 + 0.05);
  EXPECT_LE(block.hp(), atk * BigInteger(47));
  EXPECT_GE(block.hp(), atk * BigInteger(45));
}

TEST_F(Flow, ASplitBlockSplitsAndAKilledSmallBlockPaysTheLevelInCoins) {
  Enter(6);
  Step(0.3);
  const engine::Vector3 at = Path_Camera::MIN_WORLD_REALTIME() + engine::Vector3{3.0f, 0.0f, 16.0f};
  const size_t before = Blocks().size();
  Enemy& big = *enemies->Create(EnemyType::Enemy01, at, 2, BigInteger(40), {0.0f, 0.0f, 0.0f});
  big.Hurt(big.hp(), false);
  // The big block was made after the first count and is gone again, so only its two halves are
  // added.
  ASSERT_EQ(Blocks().size(), before + 2);
  Enemy& half = *Blocks().back();
  EXPECT_EQ(half.bigLv(), 1);
  // The 40 hit points are shared between the halves, 20 each, and their size drops from 2 to 1.
  EXPECT_EQ(half.hp(), BigInteger(20));
  half.Hurt(half.hp(), false);
  // The coins are not credited in the moment of the kill, so the test waits up to five seconds for
  // them.
  EXPECT_TRUE(RunUntil([this] { return level->_get_gold_count > BigInteger(0); }, 5.0));
}

TEST_F(Flow, EveryPictureSoundEffectAndTemplateALevelUsesExists) {
  for (const int32_t lv : {1, 4, 5, 7, 10}) {  // the first, special, small boss, gold and boss levels
    // A new capture for each level keeps the messages of one level out of the next one's counts.
    engine::LogCapture log;
    Data().UNLOCK_LEVEL_COUNT = lv;
    Enter(lv);
    // Played to its end, the door or a death by the scene's hazards (the ship stands still): either
    // way every piece of the level has been on the field.
    ASSERT_TRUE(RunUntil(
        [this] {
          // The condition also does the work: each check kills what is on the field, so the waves
          // go on until the door opens or the ship dies.
          KillEverything();
          return !level->leveling || (LevelLight::Instance() != nullptr && LevelLight::Instance()->opening);
        },
        120.0))
        << "level " << lv;
    // Waiting for the clean-up includes the closing sequence, whose missing pieces would be logged
    // too.
    ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 10.0)) << "level " << lv;
    for (const char* missing : {"no sprite", "no audio clip", "no template", "has no template"}) {
      EXPECT_EQ(log.Count(missing), 0) << "level " << lv << ": " << missing;
    }
  }
}

}  // namespace
}  // namespace game::level_test
