// Rewarded videos through the host: paid once, only when earned, only while the offer is open.
#include "game/platform/AdManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/core/AudioManager.h"
#include "game/core/RecordingHost.h"
#include "game/platform/AnalyticsManager.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace game {
namespace {

// Drives AdManager against a recording host that is told how each video ends, then counts how
// often the reward callback runs. A request makes the host create a video; its outcome comes back
// through the host, and a watched one pays in a later frame and adds a line to the analytics file.
// The fixture creates the audio and analytics managers before the AdManager and keeps the host
// current for the whole test. The tests without a fixture cover the case of no host and the table
// of placement names.
class AdTest : public ::testing::Test {
 protected:
  // data_ is declared before engine_ because its path is needed to construct the engine.
  AdTest() : engine_(engine::EngineOptions{.dataFolder = data_.Path()}) {
    HostActivity::SetCurrent(&host);
    engine_.GetScene().CreateObject("AudioManager").AddComponent<AudioManager>();
    engine_.GetScene().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    ads = engine_.GetScene().CreateObject("ads").AddComponent<AdManager>();
    offer = &engine_.GetScene().CreateObject("View_revive");
  }
  // The host is a member of this fixture, so the global pointer to it must be cleared before it is
  // destroyed.
  ~AdTest() override { HostActivity::SetCurrent(nullptr); }

  std::string Analytics() const {
    std::ifstream file(data_.Path() / AnalyticsManager::kFileName);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  engine::TempFolder data_;
  RecordingHost host;
  engine::Engine engine_;
  AdManager* ads = nullptr;
  engine::GameObject* offer = nullptr;
};

TEST_F(AdTest, AWatchedVideoPaysOnALaterFrameAndIsReported) {
  int paid = 0;
  ads->ShowRewardVideo(ADScene::rewardVideo_reviveView, [&paid] { ++paid; });
  ASSERT_EQ(host.CountOf("CreateRewardVideo"), 1);
  EXPECT_EQ(std::get<std::string>(host.Calls().back().args.at(0)), "revive");
  // Nothing is paid inside the call itself; the callback waits for the next frame.
  EXPECT_EQ(paid, 0);
  engine_.StepFrame();
  EXPECT_EQ(paid, 1);
  EXPECT_NE(Analytics().find(R"("id":"qv001")"), std::string::npos);
  ads->RewardVideoFinish("");  // a second report without a new video pays nothing
  EXPECT_EQ(paid, 1);
}

TEST_F(AdTest, OnlyTheLastOfTwoVideosIsPaid) {
  host.SetVideoOutcome(VideoOutcome::Playing);
  int first = 0;
  int second = 0;
  ads->ShowRewardVideo(ADScene::rewardVideo_box, [&first] { ++first; });
  ads->ShowRewardVideo(ADScene::rewardVideo_box_chip, [&second] { ++second; });
  // One ending serves two requests: the second has replaced the first one's callback, and the
  // reported id qv011 belongs to the second placement as well.
  host.EndVideo(VideoOutcome::Watched);
  engine_.StepFrame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NE(Analytics().find(R"("id":"qv011")"), std::string::npos);
}

// On screen from the request until the host says how the video ended; a video that did not end
// watched pays nothing, then or later.
TEST_F(AdTest, AVideoIsOnScreenUntilTheHostReportsItsEnd) {
  struct Case {
    VideoOutcome outcome;
    bool onScreenAfterTheCall;
    int paid;
  };
  // The cases share one AdManager, so each also shows that the one before left no reward or
  // on-screen state behind.
  for (const Case c : {Case{VideoOutcome::Watched, true, 1}, Case{VideoOutcome::Skipped, true, 0},
                       Case{VideoOutcome::Failed, false, 0}}) {
    host.SetVideoOutcome(c.outcome);
    int paid = 0;
    ads->ShowRewardVideo(ADScene::rewardVideo_lottery, [&paid] { ++paid; });
    // A failed video is already off screen when the call returns, while a watched or skipped one
    // stays on until a later frame.
    EXPECT_EQ(ads->isVideoing, c.onScreenAfterTheCall) << static_cast<int>(c.outcome);
    engine_.RunFrames(2);
    EXPECT_FALSE(ads->isVideoing) << static_cast<int>(c.outcome);
    ads->RewardVideoFinish("");  // a stray report
    EXPECT_EQ(paid, c.paid) << static_cast<int>(c.outcome);
  }
}

TEST_F(AdTest, AVideoStillPlayingKeepsItsRewardPending) {
  host.SetVideoOutcome(VideoOutcome::Playing);
  int paid = 0;
  ads->ShowRewardVideo(ADScene::rewardVideo_reviveView, [&paid] { ++paid; });
  engine_.RunFrames(30);
  EXPECT_TRUE(ads->isVideoing);
  EXPECT_EQ(paid, 0);
  host.EndVideo(VideoOutcome::Watched);
  engine_.StepFrame();
  EXPECT_FALSE(ads->isVideoing);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdTest, ARewardIsNotPaidOnceTheScreenThatAskedIsClosed) {
  // A bare Behaviour plays the screen that asks; passing it along ties the reward to it.
  engine::Component& screen = *offer->AddComponent<engine::Behaviour>();
  int paid = 0;
  ads->ShowRewardVideo(
      ADScene::rewardVideo_reviveView, [&paid] { ++paid; }, &screen);
  // Hidden between the request and the frame that would have paid.
  offer->SetActive(false);
  engine_.StepFrame();
  EXPECT_EQ(paid, 0);
  // Active again, so that only the withdrawal below can hold back the second reward. The final
  // zero also shows that the first one does not return with the screen.
  offer->SetActive(true);
  ads->ShowRewardVideo(
      ADScene::rewardVideo_reviveView, [&paid] { ++paid; }, &screen);
  ads->WithdrawReward(&screen);
  engine_.StepFrame();
  EXPECT_EQ(paid, 0);
}

TEST(Ads, WithoutAHostTheRewardComesAtOnce) {
  engine::Engine engine;
  engine.GetScene().CreateObject("AudioManager").AddComponent<AudioManager>();
  AdManager& ads = *engine.GetScene().CreateObject("ads").AddComponent<AdManager>();
  int paid = 0;
  ads.ShowRewardVideo(ADScene::rewardVideo_upgrade, [&paid] { ++paid; });
  // No frame has run: without a host the callback is called inside ShowRewardVideo.
  EXPECT_EQ(paid, 1);
}

TEST(Ads, PlacementNames) {
  struct Case {
    ADScene scene;
    const char* name;
  };
  // Placements without a name give an empty string, not an error.
  for (const Case c : {Case{ADScene::banner_mainView, ""}, Case{ADScene::rewardVideo_mainView, "offline"},
                       Case{ADScene::rewardVideo_money_yamaxun, "dollar"}, Case{ADScene::table_revive, "in001"},
                       Case{ADScene::openActive, ""}}) {
    EXPECT_EQ(AdManager::GetPlacementName(c.scene), c.name) << static_cast<int>(c.scene);
  }
}

}  // namespace
}  // namespace game
