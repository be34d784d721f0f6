// The revive offer after a hit: a count from 5 to 0 in real time that ends the level, unless a
// watched video revives the ship; a video on screen or the window away holds the count.
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/core/RecordingHost.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_money.h"
#include "game/ui/View_yamaxun.h"
#include "tests/ui/ScreenWorld.h"

#include <string>
#include <vector>

namespace game::ui_test {
namespace {

class ReviveScreen : public ScreenWorld {
 public:
  ReviveScreen() {
    HostActivity::SetCurrent(&host);
    ClearTheStart();
  }
  ~ReviveScreen() override { HostActivity::SetCurrent(nullptr); }

  // A hit in level 5, where the offer opens a second later without a tutorial page first.
  void Hit() {
    Data().UNLOCK_LEVEL_COUNT = 5;
    Enter(5);
    level->HitPlayer();
    ASSERT_TRUE(RunUntil([this] { return revive().IsShown(); }, 2.0));
  }
  View_revive& revive() { return *ui->view_revive; }
  std::string Count() const { return ui->view_revive->text_time->GetText(); }
  // The numbers the player sees, in order, until the offer closes or `seconds` have passed.
  std::vector<std::string> Watch(double seconds) {
    std::vector<std::string> seen;
    RunUntil(
        [&] {
          if (seen.empty() || seen.back() != Count()) seen.push_back(Count());
          return !revive().IsShown();
        },
        seconds);
    return seen;
  }

  RecordingHost host;
};

TEST_F(ReviveScreen, WithoutATapItCountsFiveToZeroThenTheLevelIsLost) {
  Hit();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the level stands still behind the offer";
  const double opened = engine::Time::RealTime();
  EXPECT_EQ(Watch(10.0), (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_FALSE(revive().IsShown());
  EXPECT_NEAR(engine::Time::RealTime() - opened, 6.0, 0.1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 3.0));
  EXPECT_EQ(level->levelSettle, SettleType::Fail);
  EXPECT_TRUE(ui->view_over->IsShown());
}

TEST_F(ReviveScreen, AWatchedVideoRevivesAndStopsTheCount) {
  Hit();
  Step(2.0);
  Tap(revive().bt_revive.Get());
  engine_.StepFrame();  // the host's report
  EXPECT_FALSE(revive().IsShown());
  EXPECT_TRUE(level->leveling);
  EXPECT_EQ(level->reviveTimes, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  Step(6.0);
  EXPECT_TRUE(level->levelCache) << "no death follows the revive";
  EXPECT_EQ(level->levelSettle, SettleType::Null);
}

TEST_F(ReviveScreen, AVideoOnScreenHoldsTheCount) {
  Hit();
  host.SetVideoOutcome(VideoOutcome::Playing);
  Tap(revive().bt_revive.Get());
  const std::string held = Count();
  Step(8.0);
  EXPECT_TRUE(revive().IsShown());
  EXPECT_EQ(Count(), held);
  host.EndVideo(VideoOutcome::Watched);
  Step(0.1);
  EXPECT_FALSE(revive().IsShown());
  EXPECT_EQ(level->reviveTimes, 1);
  EXPECT_TRUE(level->leveling);
}

// A call on the phone takes the focus: the count waits for the player to come back.
TEST_F(ReviveScreen, TheCountWaitsWhileTheWindowIsAway) {
  Hit();
  engine::Platform::SetFocus(false);
  Step(1.1);
  const std::string held = Count();
  Step(20.0);
  EXPECT_TRUE(revive().IsShown());
  EXPECT_EQ(Count(), held);
  engine::Platform::SetFocus(true);
  EXPECT_FALSE(Watch(10.0).empty());
  EXPECT_FALSE(revive().IsShown());
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 3.0));
  EXPECT_EQ(level->levelSettle, SettleType::Fail);
}

// A video closed unwatched lets the count go on to the death; a report after that revives nothing.
TEST_F(ReviveScreen, AVideoNotWatchedLetsTheCountEndTheLevel) {
  Hit();
  host.SetVideoOutcome(VideoOutcome::Playing);
  Tap(revive().bt_revive.Get());
  Step(3.0);
  host.EndVideo(VideoOutcome::Skipped);
  Watch(10.0);
  ASSERT_FALSE(revive().IsShown());
  host.EndVideo(VideoOutcome::Watched);
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 3.0));
  EXPECT_EQ(level->reviveTimes, 0);
  EXPECT_EQ(level->levelSettle, SettleType::Fail);
}

}  // namespace
}  // namespace game::ui_test
