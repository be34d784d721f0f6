// The result screen as a player meets it after a level: what it shows, its offers, and the gold
// taken to the main screen once, plainly or tripled by a video.
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/core/RecordingHost.h"
#include "game/data/DateTime.h"
#include "game/level/LevelTag.h"
#include "game/platform/AdManager.h"
#include "game/ui/ViewLevelTag.h"
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_money.h"
#include "game/ui/View_yamaxun.h"
#include "game/ui/View_rateUs.h"
#include "tests/ui/ScreenWorld.h"

#include <fmt/format.h>

namespace game::ui_test {
namespace {

// Plays levels to a chosen end and checks what the result screen shows and pays. Finish sets the
// unlocked level, enters it, adds the takings and ends it, after which the tests tap the collect
// or video buttons and look at the save record, the main screen and the pop-ups. Gold is paid by
// the coins that fly to the main screen, so a balance is compared only after they have had time to
// land. Tests that run several cases in one world hide the screens between them, because the views
// and their counters live on.
class ResultScreen : public ScreenWorld {
 public:
  ResultScreen() {
    HostActivity::SetCurrent(&host);
    ClearTheStart();
    // As after the logo: the main screen has started once (with its own start-up ad).
    ui->view_main->Show();
    engine_.StepFrame();
    ui->view_main->Hide();
    Data().HEXIN_POOL = {0, 1, 2, 3, 4, 5};  // no core box in the way, but where a story asks for it
  }
  ~ResultScreen() override { HostActivity::SetCurrent(nullptr); }

  // Level p_lv played to its end, won or lost, with p_gold and p_money collected on the way.
  void Finish(int32_t p_lv, bool p_win, int64_t p_gold, float p_money = 0.0f) {
    // The unlocked level is set to the one played, so a win opens the next: Finish(49, true, 0)
    // leaves level 50 unlocked.
    Data().UNLOCK_LEVEL_COUNT = p_lv;
    Enter(p_lv);
    // Takings are added after entering and before the end, so they belong to this level when the
    // result screen reads them.
    level->AddGold(BigInteger(p_gold));
    level->Set_get_money_count(p_money);
    if (p_win) {
      level->Win();
    } else {
      level->ExitLevel(false, false);  // as the death routine ends
    }
    // The screen may open some frames after the end, so the helper waits for it, for up to a
    // second.
    ASSERT_TRUE(RunUntil([this] { return over().IsShown(); }, 1.0));
  }
  View_over& over() { return *ui->view_over; }
  std::string TextOf(std::string_view path) { return Find(&over(), path)->GetComponent<engine::Text>()->GetText(); }
  std::string ShortForm(int64_t gold) const { return BigIntToString(BigInteger(gold)); }
  // Until the coins of a collect have landed on the main screen's counter.
  void LetTheCoinsLand() { Step(3.0); }

  RecordingHost host;
};

TEST_F(ResultScreen, AWinShowsTheGoldAndTheCollectComesAfterTwoSeconds) {
  Finish(6, true, 1234);
  EXPECT_TRUE(Visible(Find(&over(), "text_level_win")));
  EXPECT_FALSE(Visible(Find(&over(), "text_level_fail")));
  EXPECT_EQ(TextOf("text_gold"), ShortForm(1234));
  // The video button promises three times the takings: 3 * 1234 = 3702, in the same short form as
  // the plain amount.
  EXPECT_EQ(TextOf("text_gold_double"), ShortForm(3 * 1234));
  EXPECT_TRUE(Visible(over().bt_get_double.Get()));
  EXPECT_FALSE(Visible(over().bt_get.Get()));
  // Two looks frame the two-second delay: at 1.8 seconds the plain collect is still hidden, and at
  // 1.8 + 0.3 = 2.1 it is there.
  Step(1.8);
  EXPECT_FALSE(Visible(over().bt_get.Get()));
  Step(0.3);
  EXPECT_TRUE(Visible(over().bt_get.Get()));
}

TEST_F(ResultScreen, ThePlainCollectPaysOnceOnTheMainScreenAndSaves) {
  Finish(6, true, 1234);
  // Read after the level has ended, because its gold is not in the balance until it is collected.
  const BigInteger before = Data().GOLD_COUNT();
  // The main screen's first showing may already have counted an ad, so the tests compare with this
  // number and not with zero.
  const int ads = host.CountOf("CreateInterstitial");
  Step(2.1);
  Tap(over().bt_get.Get());
  EXPECT_FALSE(over().IsShown());
  EXPECT_TRUE(ui->view_main->IsShown());
  // The button went away with its screen, so the second press has to call the handler directly.
  over().Click_Get_Callback();  // a second press while the coins fly
  EXPECT_EQ(Data().GOLD_COUNT(), before) << "the gold comes with the first coin";
  LetTheCoinsLand();
  const BigInteger paid = before + BigInteger(1234);
  EXPECT_EQ(Data().GOLD_COUNT(), paid);
  EXPECT_EQ(host.CountOf("CreateInterstitial"), ads + 1) << "past level 5 a full-screen ad follows";
  // Clearing the balance in memory makes sure that the amount compared below was read from the
  // save.
  Data().SetGOLD_COUNT(BigInteger(0));
  GameDataManager::Instance()->Load();
  EXPECT_EQ(Data().GOLD_COUNT(), paid) << "saved";
}

TEST_F(ResultScreen, AWatchedVideoTriplesTheGoldAndALateReportPaysNothing) {
  Finish(6, true, 500);
  const BigInteger before = Data().GOLD_COUNT();
  const int ads = host.CountOf("CreateInterstitial");
  Tap(over().bt_get_double.Get());
  engine_.StepFrame();  // the host's report
  EXPECT_FALSE(over().IsShown());
  EXPECT_TRUE(ui->view_main->IsShown());
  LetTheCoinsLand();
  EXPECT_EQ(Data().GOLD_COUNT(), before + BigInteger(1500));
  // Having watched a video, the player is not shown the full-screen ad that follows a plain
  // collect.
  EXPECT_EQ(host.CountOf("CreateInterstitial"), ads);
  // The first report has already paid 3 * 500 = 1500. This second one finds the offer used up, and
  // the extra wait would bring to light any coins it had set flying.
  AdManager::Instance()->RewardVideoFinish("");
  LetTheCoinsLand();
  EXPECT_EQ(Data().GOLD_COUNT(), before + BigInteger(1500));
}

TEST_F(ResultScreen, AVideoReportedAfterThePlainCollectPaysNothing) {
  Finish(6, true, 500);
  const BigInteger before = Data().GOLD_COUNT();
  // A video left playing gives no result yet, so the screen stays open and both ways of collecting
  // can overlap.
  host.SetVideoOutcome(VideoOutcome::Playing);
  Tap(over().bt_get_double.Get());
  EXPECT_TRUE(over().IsShown());
  Step(2.1);
  Tap(over().bt_get.Get());
  // The video counts as watched only after the plain collect has paid. The balance must rise by
  // 500 alone, with no 1500 in its place or on top.
  host.EndVideo(VideoOutcome::Watched);
  LetTheCoinsLand();
  EXPECT_EQ(Data().GOLD_COUNT(), before + BigInteger(500));
}

TEST_F(ResultScreen, AVideoNotWatchedLeavesTheScreenAsItWas) {
  Finish(6, true, 500);
  const BigInteger before = Data().GOLD_COUNT();
  // Both outcomes run on the same open screen, so the second tap also shows that the offer is
  // still usable after a skipped video.
  for (const VideoOutcome outcome : {VideoOutcome::Skipped, VideoOutcome::Failed}) {
    host.SetVideoOutcome(outcome);
    Tap(over().bt_get_double.Get());
    Step(0.5);
    EXPECT_TRUE(over().IsShown());
    EXPECT_FALSE(ui->view_main->IsShown());
    EXPECT_EQ(Data().GOLD_COUNT(), before);
  }
}

TEST_F(ResultScreen, AFailShowsTheBlocksLeftWithoutStripAnimationOrBoxOffer) {
  // Three results without a box would make the next win offer one for sure. The counter must still
  // be 3 at the end, since a fail neither offers a box nor counts as a miss.
  over()._noBox_hexin = 3;
  Data().UNLOCK_LEVEL_COUNT = 5;
  // Finish is not used here: a block has to be destroyed between entering and losing, to give the
  // level some progress.
  Enter(5);
  ASSERT_TRUE(RunUntil([this] { return enemies->activeEnemyCount() > 0; }, 5.0));
  // A hit for the block's whole remaining health destroys it at once.
  Blocks().front()->Hurt(Blocks().front()->hp(), false);
  level->AddGold(BigInteger(40));
  // Progress is read while the level still runs, as leaving it may reset the value.
  const int32_t progress = level->levelProgress();
  level->ExitLevel(false, false);
  ASSERT_TRUE(over().IsShown());
  EXPECT_FALSE(Visible(Find(&over(), "text_level_win")));
  // The text names the part left, not the part done: a progress of 4 would show 96, and the bar
  // would be filled to 0.96.
  EXPECT_EQ(TextOf("text_level_fail"), fmt::format(fmt::runtime(GetString(59)), 100 - progress));
  EXPECT_FLOAT_EQ(over().prograssBar->FillAmount(), 1.0f - static_cast<float>(progress) / 100.0f);
  EXPECT_EQ(TextOf("text_gold"), ShortForm(40));
  // After a win the stamps are out by 1.2 seconds, so three seconds are enough to show that a fail
  // never starts that animation.
  Step(3.0);
  EXPECT_FALSE(over().levelTag->level_X->ActiveSelf());
  EXPECT_EQ(over().levelTag->tags[1]->shownLevel(), 5);
  EXPECT_FALSE(Visible(over().level_X.Get()));
  EXPECT_EQ(over().level002_obj->shownLevel(), 5);
  EXPECT_FALSE(ui->view_box_hexin->IsShown());
  EXPECT_EQ(over()._noBox_hexin, 3);
}

TEST_F(ResultScreen, TheBadgeRowShowsTheWonLevelThenSlidesOnWithItsStamp) {
  Finish(8, true, 10);
  const std::array<LevelTag*, 4> row = {over().level001_obj.Get(), over().level002_obj.Get(), over().level003_obj.Get(),
                                        over().level004_obj.Get()};
  // Before the slide the second badge carries the level just won, 8, and the third the one it
  // unlocked, 9.
  EXPECT_EQ(row[1]->shownLevel(), 8);
  EXPECT_EQ(row[2]->shownLevel(), 9);
  EXPECT_FALSE(Visible(over().level_X.Get()));
  Step(1.2);
  EXPECT_TRUE(Visible(over().level_X.Get()));
  EXPECT_TRUE(Visible(over().levelTag->level_X.Get())) << "the shared strip moves on too";
  EXPECT_NE(over().levelTag->level_X.Get(), over().level_X.Get()) << "each row has its own stamp";
  Step(2.0);
  // When the slide ends, the badges must sit exactly on the stored places. The third, with level
  // 9, is then in the centre at the largest scale.
  EXPECT_EQ(row[1]->GetTransform().LocalPosition(), over()._levelPos[1]);
  EXPECT_EQ(row[2]->GetTransform().LocalPosition(), over()._levelPos[2]) << "the new level in the centre";
  EXPECT_EQ(row[2]->GetTransform().LocalScale(), over()._levelScale_max);
}

// A badge shows only a level of the table: never level 0, never past the last row (which has one).
TEST_F(ResultScreen, TheBadgeRowShowsOnlyLevelsOfTheTable) {
  const int32_t rows = static_cast<int32_t>(ConfigLoadManager::levelConfig().dict().size());
  struct Case {
    int32_t lv;
    bool win;
    std::array<int32_t, 4> shown;  // previous, centre, next, after; 0 hidden
  };
  // Level 1 has no level before it, so its first badge is hidden. For the last row but one the
  // place after next falls past the table: with 100 rows, level 99 shows 98, 99, 100 and nothing.
  for (const Case c : {Case{1, true, {0, 1, 2, 3}}, Case{2, false, {1, 2, 3, 4}},
                       Case{rows - 1, false, {rows - 2, rows - 1, rows, 0}}}) {
    Finish(c.lv, c.win, 0);
    const std::array<LevelTag*, 4> row = {over().level001_obj.Get(), over().level002_obj.Get(),
                                          over().level003_obj.Get(), over().level004_obj.Get()};
    for (size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i]->shownLevel(), c.shown[i]) << c.lv << " badge " << i;
      // A hidden badge must be inactive as well as report level 0, so a stale number can't stay on
      // screen.
      EXPECT_EQ(row[i]->GetGameObject().ActiveSelf(), c.shown[i] != 0) << c.lv << " badge " << i;
    }
    // Closed by hand, so that the next Finish waits for a new showing and isn't satisfied by this
    // one.
    over().Hide();
  }
}

TEST_F(ResultScreen, EveryFiftiethLevelUnlockedBringsAThreeStarBox) {
  View_getWuQi& reward = *View_getWuQi::Instance();
  struct Case {
    int32_t won;
    int32_t boxes;
  };
  // The unlocked level counts, not the one won: winning 49 unlocks 50 and brings a box, while
  // winning 50 unlocks 51 and brings none.
  for (const Case c : {Case{49, 1}, Case{50, 0}}) {
    // Taken anew for each case, since the box won in the first stays in the record.
    const int32_t before = Data().BOX_COUNT_3STAR();
    Finish(c.won, true, 0);
    EXPECT_EQ(Data().BOX_COUNT_3STAR(), before + c.boxes) << c.won;
    EXPECT_EQ(reward.IsShown(), c.boxes > 0) << c.won;
    if (c.boxes == 0) continue;
    EXPECT_EQ(reward.count_goods->GetText(), "x1");
    EXPECT_EQ(reward.icon_goods->GetSprite().name, "xiangzi");
    EXPECT_TRUE(Visible(reward.obj_star.Get()));
    // A tap in the same moment as the showing is ignored, which keeps a player's hurried tap from
    // closing the reward unseen. After 0.3 seconds it counts.
    Tap(&reward.GetGameObject());  // still popping in
    EXPECT_TRUE(reward.IsShown());
    Step(0.3);
    Tap(&reward.GetGameObject());
    EXPECT_FALSE(reward.IsShown());
    over().Hide();
  }
}

// The money offer takes the place of the core box; without it, after three results in a row
// without an offer the fourth offers for sure, and while the cash activity runs every win does.
TEST_F(ResultScreen, TheCoreBoxIsOfferedAfterAWinByItsRule) {
  struct Case {
    const char* name;
    int32_t noBoxBefore;
    bool cashActivity;
    float money;
    bool allCoresOwned;
    bool offered;
    int32_t noBoxAfter;
  };
  // A count of 3 makes the offer certain, so in the last two rows only the money or the full set
  // of cores can have held it back. A box shown resets the count to 0; a box held back for either
  // reason leaves it at 3.
  for (const Case c :
       {Case{"fourth in a row", 3, false, 0.0f, false, true, 0}, Case{"cash activity", 0, true, 0.0f, false, true, 0},
        Case{"money offered", 3, false, 0.25f, false, false, 3},
        Case{"every core owned", 3, false, 0.0f, true, false, 3}}) {
    // The counter, the activity and the owned cores are set before the level is played, because
    // the offer is decided by the time the result screen is up.
    over()._noBox_hexin = c.noBoxBefore;
    Data().SetACTIVITE_MONEY_STATE(c.cashActivity);
    Data().HEXIN_POOL = c.allCoresOwned ? std::vector<int32_t>{0, 1, 2, 3, 4, 5} : std::vector<int32_t>{0};
    Finish(10, true, 0, c.money);
    EXPECT_EQ(ui->view_box_hexin->IsShown(), c.offered) << c.name;
    EXPECT_EQ(over()._noBox_hexin, c.noBoxAfter) << c.name;
    ui->view_box_hexin->Hide();
    over().Hide();
  }
}

TEST_F(ResultScreen, TheLevelsMoneyIsTakenByVideoAndShownInTheRewardPopUp) {
  Data().ACTIVITE_ENDTIME_MONEY = DateTime::Now().AddSeconds(2 * 3600 + 7 * 60 + 5);
  const float before = Data().MONEY_COUNT();
  Finish(10, true, 0, 0.35f);
  EXPECT_TRUE(Visible(over().money_get_view.Get()));
  // Money is shown in hundredths: 0.35 appears as 35 here and as x35 in the pop-up, while the
  // record itself grows by 0.35.
  EXPECT_EQ(TextOf("text_money_count"), "35");
  EXPECT_EQ(TextOf("text_tip"), GetString(97));
  Step(0.1);
  // Hours and minutes come without leading zeros. Only the first four characters are compared, as
  // the seconds have already moved on from 5.
  EXPECT_EQ(TextOf("text_timeMoney").substr(0, 4), "2:7:");
  Tap(over().bt_money_get.Get());
  Step(0.1);
  EXPECT_FALSE(Visible(over().money_get_view.Get()));
  EXPECT_FLOAT_EQ(Data().MONEY_COUNT(), before + 0.35f);
  const View_getWuQi& reward = *View_getWuQi::Instance();
  EXPECT_TRUE(reward.IsShown());
  EXPECT_EQ(reward.count_goods->GetText(), "x35");
  EXPECT_EQ(reward.icon_goods->GetSprite().name, "event_point");
  EXPECT_FALSE(Visible(reward.obj_star.Get()));
}

// After wins that unlock 4, 7, 10, … with money collected, until the player has rated.
TEST_F(ResultScreen, ClosingOffersTheRateScreenByItsRule) {
  struct Case {
    int32_t won;
    float money;
    bool rated;
    bool offered;
  };
  // Wins of 3 and 6 unlock 4 and 7, which fit the rule; a win of 4 unlocks 5 and doesn't. The last
  // two rows have a fitting level but lack money or are already rated.
  for (const Case c : {Case{3, 0.2f, false, true}, Case{6, 0.2f, false, true}, Case{4, 0.2f, false, false},
                       Case{6, 0.0f, false, false}, Case{6, 0.2f, true, false}}) {
    Data().rated = c.rated;
    Finish(c.won, true, 0, c.money);
    EXPECT_FALSE(ui->view_rate->IsShown());
    // A box offered after the win would lie over the result screen, so it is put away before the
    // tap.
    ui->view_box_hexin->Hide();
    // The video button is there from the start, so closing this way needs no two-second wait.
    Tap(over().bt_get_double.Get());
    engine_.StepFrame();
    EXPECT_EQ(ui->view_rate->IsShown(), c.offered) << c.won << " " << c.money << " " << c.rated;
    ui->view_rate->Hide();
    // The collect opened the main screen; it is hidden again so that the next case starts from the
    // same state.
    ui->view_main->Hide();
  }
}

}  // namespace
}  // namespace game::ui_test
