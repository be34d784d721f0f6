// The game's loop as a player lives it, by taps alone: the logo, the main screen's start, a level
// won, the result's collect, and back on the main screen with the gold credited once and saved.
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_game.h"
#include "game/ui/View_main.h"
#include "game/ui/View_over.h"
#include "tests/ui/ScreenWorld.h"

#include <fmt/format.h>

namespace game::ui_test {
namespace {

class GameLoop : public ScreenWorld {};

TEST_F(GameLoop, LogoStartWinCollectAndBackOnTheMainScreenWithTheGoldSaved) {
  ASSERT_TRUE(ui->view_logo->IsShown());
  ASSERT_TRUE(ui->view_loginReward->IsShown()) << "today's reward is not taken on a new save";
  Tap(ui->view_loginReward.Get(), "bt_close");
  Step(View_logo::kTapGrace + 0.1);
  Tap(&ui->view_logo->GetGameObject());
  ASSERT_TRUE(ui->view_main->IsShown());
  Step(0.2);

  const BigInteger before = Data().GOLD_COUNT();
  Tap(ui->view_main.Get(), "startObj");
  ASSERT_TRUE(ui->view_game->IsShown());
  ASSERT_TRUE(level->leveling);
  EXPECT_EQ(level->levelConfig().id, 1);
  ASSERT_TRUE(GrindUntilTheDoorOpens());
  ASSERT_TRUE(RunUntil([this] { return ui->view_over->IsShown(); }, 10.0));
  const BigInteger earned = level->_get_gold_count;
  EXPECT_GT(earned, BigInteger(0));
  EXPECT_EQ(Data().UNLOCK_LEVEL_COUNT, 2);
  EXPECT_EQ(Data().GOLD_COUNT(), before) << "the level's gold waits for the collect";

  Step(2.1);
  // The core box may be offered after a win (a draw decides): the player closes it first.
  if (ui->view_box_hexin->IsShown()) Tap(ui->view_box_hexin.Get(), "btClose");
  Tap(ui->view_over.Get(), "bt_get");
  EXPECT_TRUE(ui->view_main->IsShown());
  Step(3.0);  // the coins fly to the counter
  EXPECT_EQ(Data().GOLD_COUNT(), before + earned);
  EXPECT_NE(SavedRecord().find(fmt::format("<GOLD_COUNT>{}</GOLD_COUNT>", (before + earned).ToString())),
            std::string::npos);
  EXPECT_NE(SavedRecord().find("<UNLOCK_LEVEL_COUNT>2</UNLOCK_LEVEL_COUNT>"), std::string::npos);
  Step(3.0);
  EXPECT_EQ(Data().GOLD_COUNT(), before + earned) << "credited once";
}

}  // namespace
}  // namespace game::ui_test
