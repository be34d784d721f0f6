// The screens of rewards over time on a fixed clock, by taps: the login reward at start and what its
// closing leads to, the idle-income dialog, the lottery's spin to its prize, and back closing them.
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "game/data/IdleIncome.h"
#include "game/data/Income.h"
#include "game/data/LotteryWheel.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_lottery.h"
#include "game/ui/View_main.h"
#include "tests/data/FixedClock.h"
#include "game/ui/BackKeyRoute.h"
#include "tests/ui/ScreenWorld.h"

namespace game::ui_test {
namespace {

// The clock is fixed before the world starts: the new save's times come from it.
struct ClockFirst {
  FixedClock clock;
};

// Bases are built from left to right and destroyed in reverse, so the clock must stay first in
// this list: it is fixed before the world reads the time and is released after the world has gone.
class RewardsOverTime : private ClockFirst, public ScreenWorld {
 public:
  View_main& main() { return *ui->view_main; }
  void OpenMainFromTheLogo() {
    // The login reward must be closed before this is called; unlike the main screen's own tests,
    // this helper doesn't do it.
    Step(View_logo::kTapGrace + 0.1);
    Tap(&ui->view_logo->GetGameObject());
    ASSERT_TRUE(main().IsShown());
    Step(0.2);
  }
  // The record as saved, read back.
  GameData Saved() {
    // Load replaces the live record, so that is set aside and put back. The test goes on with its
    // own data and only the returned copy holds the saved state.
    GameData now = Data();
    GameDataManager::Instance()->Load();
    GameData saved = Data();
    Data() = now;
    return saved;
  }
  bool DialogShown() { return Visible(main().view_MeiRiShouYi.Get()); }
};

TEST_F(RewardsOverTime, LoginRewardCollectedOnTheLogoIsSavedAndTheIdleDialogWaitsForTheMainScreen) {
  ASSERT_TRUE(ui->view_loginReward->IsShown());
  ASSERT_TRUE(View_loginReward::auto_);
  engine::Clock::AdvanceFixed(3600);  // income waits for the main screen's first showing
  const BigInteger gold = Data().GOLD_COUNT();
  // The first day's reward is worth 720 times the income rate, taken before the tap so that the
  // expected sum rests on the same record.
  const BigInteger day1 = IncomeRate(Data()) * 720;

  Tap(ui->view_loginReward.Get(), "bt_get");

  EXPECT_FALSE(ui->view_loginReward->IsShown());
  EXPECT_TRUE(ui->view_geWuQi->IsShown());
  // Exactly the day's reward is added; the hour that passed on the clock must not slip in as idle
  // income.
  EXPECT_EQ(Data().GOLD_COUNT(), gold + day1);
  EXPECT_EQ(Saved().GOLD_COUNT(), gold + day1) << "credited and saved before the screen hid";
  EXPECT_TRUE(Saved().DAY_GETED);
  EXPECT_FALSE(DialogShown()) << "the main screen has not been shown yet";
  Step(View_getWuQi::kPopInSeconds + 0.1);
  Tap(&ui->view_geWuQi->GetGameObject());
  OpenMainFromTheLogo();
  EXPECT_TRUE(DialogShown()) << "opened once the main screen is up";
}

TEST_F(RewardsOverTime, IdleCollectCreditsAndSavesTheGoldWithItsTimeEvenIfTheScreenIsLeftAtOnce) {
  ClearTheStart();
  ui->view_main->Show();
  Step(0.2);
  // The main screen has been shown by now, so this hour counts as idle time and fills the store.
  engine::Clock::AdvanceFixed(3600);
  const BigInteger stored = IdleIncome::Stored(Data(), DateTime::Now());
  // An empty store would let the sums below agree without anything having been paid.
  ASSERT_GT(stored, BigInteger(0));
  const BigInteger gold = Data().GOLD_COUNT();
  Tap(&main(), "riChangShouYi");
  ASSERT_TRUE(DialogShown());

  Tap(&main(), "view_MeiRiShouYi/shouYi_panel/bt_shouYi_get");
  // Leaving at once shows that the payment doesn't depend on the coins' arrival: gold and
  // collecting time must already be in the save.
  main().Hide();  // the coins are still in flight

  const GameData saved = Saved();
  EXPECT_EQ(saved.GOLD_COUNT(), gold + stored);
  EXPECT_EQ(saved.TIME_GET_GOLD_LAST, DateTime::Now());
  // Long enough for the coins to land. If they paid as well, the stored amount would be counted
  // twice.
  Step(3.0);
  EXPECT_EQ(Data().GOLD_COUNT(), gold + stored) << "the landing coins credit nothing more";
}

TEST_F(RewardsOverTime, IdleVideoCollectPaysThreeTimesAndAnEmptyStoreOffersNoButtons) {
  ClearTheStart();
  ui->view_main->Show();
  Step(0.2);
  // The fixed clock hasn't moved since the start, so the store is empty and the dialog opens
  // without its collect buttons.
  Tap(&main(), "riChangShouYi");
  EXPECT_TRUE(DialogShown());
  EXPECT_FALSE(Visible(main().bt_shouYi_get.Get()));
  EXPECT_FALSE(Visible(main().bt_shouYi_get_double.Get()));
  RouteBackKey(ui->GetGameObject());
  EXPECT_FALSE(DialogShown());

  engine::Clock::AdvanceFixed(600);
  const BigInteger gold = Data().GOLD_COUNT();
  // Worked out before the tap, because collecting moves the time from which the store is counted.
  const BigInteger stored = IdleIncome::Stored(Data(), DateTime::Now());
  Tap(&main(), "riChangShouYi");
  Tap(&main(), "view_MeiRiShouYi/shouYi_panel/bt_shouYi_get_double");
  Step(0.2);
  EXPECT_EQ(Data().GOLD_COUNT(), gold + stored * 3);
}

TEST_F(RewardsOverTime, FreeSpinTurnsTheWheelToTheDrawnSectorThenPaysAndSavesItsPrize) {
  ClearTheStart();
  ui->view_lottery->Show();
  View_lottery& wheel = *ui->view_lottery;
  const int32_t boxes = Data().BOX_COUNT();
  const BigInteger gold = Data().GOLD_COUNT();

  Tap(&wheel, "bt_lottery");
  ASSERT_TRUE(wheel._lotterying);
  // The sector is drawn when the spin starts, so the prize is known here while the wheel still
  // turns.
  const int32_t sector = wheel._rewardIndex;
  Tap(&wheel, "bt_close");
  EXPECT_TRUE(wheel.IsShown()) << "not closed while it turns";
  ASSERT_TRUE(RunUntil([&] { return !wheel._lotterying; }, 6.0));

  // The angle may include whole turns: 1890 degrees, for example, is five turns and 90. The
  // remainder must match the angle of the drawn sector.
  EXPECT_EQ(static_cast<int32_t>(wheel.BallAngle()) % 360, LotteryWheel::kAngles[static_cast<size_t>(sector)]);
  const TimeReward prize = LotteryWheel::Prize(sector, IncomeRate(Data()));
  EXPECT_EQ(Data().BOX_COUNT(), boxes + prize.boxes);
  EXPECT_EQ(Data().GOLD_COUNT(), gold + prize.gold);
  EXPECT_TRUE(ui->view_geWuQi->IsShown());
  const GameData saved = Saved();
  EXPECT_EQ(saved.GOLD_COUNT(), gold + prize.gold);
  EXPECT_EQ(saved.LOTTERY_TIME_FREE, DateTime::Now()) << "the spin's time saved with its prize";
  // The clock stands still, so the free spin just used cannot have become ready again.
  EXPECT_FALSE(LotteryWheel::FreeSpinReady(Data(), DateTime::Now()));
}

TEST_F(RewardsOverTime, ASpinCutShortByHidingTheWheelStillPaysItsPrize) {
  ClearTheStart();
  ui->view_lottery->Show();
  View_lottery& wheel = *ui->view_lottery;
  const int32_t boxes = Data().BOX_COUNT();
  const BigInteger gold = Data().GOLD_COUNT();
  Tap(&wheel, "bt_lottery");
  // The prize is worked out before the wheel is hidden, from the sector already drawn and the
  // income rate at that moment.
  const TimeReward prize = LotteryWheel::Prize(wheel._rewardIndex, IncomeRate(Data()));

  wheel.Hide();
  engine_.StepFrame();  // saves are written at the frame's end

  EXPECT_EQ(Data().BOX_COUNT(), boxes + prize.boxes);
  EXPECT_EQ(Saved().GOLD_COUNT(), gold + prize.gold);
}

TEST_F(RewardsOverTime, BackClosesTheLoginRewardAndTheLotteryButNotAWheelThatTurns) {
  ASSERT_TRUE(ui->view_loginReward->IsShown());
  RouteBackKey(ui->GetGameObject());
  EXPECT_FALSE(ui->view_loginReward->IsShown());
  EXPECT_FALSE(Data().DAY_GETED) << "closing leaves today's reward";
  ui->view_logo->Hide();
  ui->view_lottery->Show();
  Tap(ui->view_lottery.Get(), "bt_lottery");
  RouteBackKey(ui->GetGameObject());
  EXPECT_TRUE(ui->view_lottery->IsShown());
  ASSERT_TRUE(RunUntil([&] { return !ui->view_lottery->_lotterying; }, 6.0));
  // The prize pop-up opened when the wheel stopped. It is put away first, so that the back key
  // reaches the wheel, which now closes.
  ui->view_geWuQi->Hide();
  RouteBackKey(ui->GetGameObject());
  EXPECT_FALSE(ui->view_lottery->IsShown());
}

}  // namespace
}  // namespace game::ui_test
