// The level flow with its screens: the door and the result, a hit and the revive offer, the tutorial
// pages and leaving through the settings' home button.
#include "game/level/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/ui/View_game.h"
#include "game/ui/View_main.h"
#include "game/ui/View_over.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_teach.h"
#include "tests/ui/ScreenWorld.h"

#include <filesystem>

namespace game::ui_test {
namespace {

using Flow = ScreenWorld;

// The door's opening and the settling are two moments, so the test waits twice: progress and the
// hidden game screen are checked at the door, the outcome after it.
TEST_F(Flow, ClearingTheFieldAfterTheLastWaveOpensTheDoorAndWins) {
  Data().UNLOCK_LEVEL_COUNT = 2;
  Enter(2);
  ASSERT_TRUE(GrindUntilTheDoorOpens());
  EXPECT_EQ(level->levelProgress(), 100);
  EXPECT_FALSE(ui->view_game->IsShown());
  // levelCache turns false once the level is settled. The result, the unlock count and the save
  // file are read only after that.
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 5.0));
  EXPECT_EQ(level->levelSettle, SettleType::Win);
  EXPECT_EQ(Data().UNLOCK_LEVEL_COUNT, 3);
  EXPECT_TRUE(ui->view_over->IsShown());
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(enemies->activeEnemyCount(), 0);
  // The whole list is compared, so a win reported twice would fail too.
  EXPECT_EQ(AnalyticsLines("level_finish"), (std::vector<std::string>{R"("level":"level2")"}));
}

TEST_F(Flow, AHitWithNoReviveLeftEndsTheLevelAsLost) {
  Data().UNLOCK_LEVEL_COUNT = 5;
  Enter(5);
  level->reviveTimes = 1;  // the one revive of a level without the revive core is used
  level->HitPlayer();
  // Play stops at once with the hit, while the loss is settled later, within three seconds.
  EXPECT_FALSE(level->leveling);
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 3.0));
  EXPECT_EQ(level->levelSettle, SettleType::Fail);
  EXPECT_EQ(AnalyticsLines("level_fail"), (std::vector<std::string>{R"("level":"level5")"}));
  EXPECT_EQ(Data().UNLOCK_LEVEL_COUNT, 5);
  EXPECT_TRUE(ui->view_over->IsShown());
  EXPECT_FALSE(ui->view_revive->IsShown());
}

TEST_F(Flow, TheFirstHitOffersTheReviveAndARevivePlaysOn) {
  Enter(5);
  level->HitPlayer();
  // The offer comes with a delay: not yet up after 0.5 seconds, up after 1.1.
  Step(0.5);
  EXPECT_FALSE(ui->view_revive->IsShown());
  Step(0.6);
  ASSERT_TRUE(ui->view_revive->IsShown());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Called directly, so no ad has to run. The clock must then go from 0 back to 1.
  ui->view_revive->ADfinishCallback();
  EXPECT_TRUE(level->leveling);
  EXPECT_EQ(level->reviveTimes, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(PlayerManager::Instance()->player->wuAnimation->ActiveSelf());  // the revive shield
}

TEST_F(Flow, TheReviveCountdownRunningOutLosesTheLevel) {
  Enter(5);
  level->HitPlayer();
  Step(1.1);
  ASSERT_TRUE(ui->view_revive->IsShown());
  // The offer holds the time scale at 0, so its countdown has to run on regardless of the stopped
  // clock.
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 10.0));
  EXPECT_EQ(level->levelSettle, SettleType::Fail);
}

TEST_F(Flow, EarlyLevelsShowTheRevivePageOfTheTutorialFirst) {
  Enter(2);
  level->HitPlayer();
  Step(1.1);
  ASSERT_TRUE(ui->view_teach->IsShown());
  EXPECT_EQ(ui->view_teach->page(), 2);
  EXPECT_FALSE(ui->view_revive->IsShown());
  // The offer waits for this click: the tutorial page stands in front of it at level 2, while
  // level 5 goes straight to the offer.
  ui->view_teach->ClickCallback();
  EXPECT_TRUE(ui->view_revive->IsShown());
}

TEST_F(Flow, LeavingThroughTheHomeButtonPaysNothingAndDoesNotSave) {
  Data().UNLOCK_LEVEL_COUNT = 6;
  Enter(6);
  // Waits for enemies on the field, or the count of zero at the end would prove nothing.
  ASSERT_TRUE(RunUntil([this] { return enemies->activeEnemyCount() > 0; }, 5.0));
  level->AddGold(BigInteger(500));
  // With the file removed first, one found afterwards could only have been written by the exit.
  std::filesystem::remove(SaveFile());
  // Leaving this way settles the level as Fail, yet shows the main screen instead of the result
  // and reports no level_fail.
  level->ExitLevel(false, true);
  EXPECT_EQ(level->levelSettle, SettleType::Fail);
  EXPECT_TRUE(ui->view_main->IsShown());
  EXPECT_FALSE(ui->view_over->IsShown());
  EXPECT_EQ(Data().UNLOCK_LEVEL_COUNT, 6);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(enemies->activeEnemyCount(), 0);
  EXPECT_TRUE(AnalyticsLines("level_fail").empty());
}

TEST_F(Flow, ATutorialPageShowsOnlyTheFirstTimeItsLevelIsEntered) {
  // Zero marks the page as not yet seen. It is not reset before the second Enter, so the first
  // showing must have changed it.
  Data().teach[2] = 0;
  Enter(2);
  EXPECT_TRUE(ui->view_teach->IsShown());
  ui->view_teach->ClickCallback();
  level->ExitLevel(false, true);
  Enter(2);
  EXPECT_FALSE(ui->view_teach->IsShown());
}

}  // namespace
}  // namespace game::ui_test
