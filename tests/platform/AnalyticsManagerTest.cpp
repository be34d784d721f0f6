// The analytics file: one JSON object a line, appended, level names and reward event ids.
#include "game/platform/AnalyticsManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

// Calls the AnalyticsManager and reads back the file it writes in the engine's data folder,
// comparing whole lines so that field order and number format are fixed too. Creating the
// component already writes a "start" line, so each test finds its own events from index 1 on. No
// test steps a frame, which keeps the time at 0.00. The last test runs without a data folder and
// expects no file at all.
class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() : engine_(engine::EngineOptions{.dataFolder = data_.Path()}) {
    analytics = engine_.GetScene().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  }
  // Opens the file anew on each call, while the manager is still alive, so a line has to reach the
  // file as soon as its event is sent.
  std::vector<std::string> Lines() const {
    std::ifstream file(data_.Path() / AnalyticsManager::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  engine::TempFolder data_;
  engine::Engine engine_;
  AnalyticsManager* analytics = nullptr;
};

TEST_F(AnalyticsTest, LevelEventsNameTheLevelAndAppendOneLineEach) {
  analytics->StartLevel(7);
  analytics->FinishLevel(7);
  analytics->FailLevel(12);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);  // the start of the service, then the three events
  EXPECT_EQ(lines[0], R"({"time":0.00,"event":"start","channel":"GoogleStore"})");
  // The number 7 is sent as the name "level7", without padding.
  EXPECT_EQ(lines[1], R"({"time":0.00,"event":"level_start","level":"level7"})");
  EXPECT_EQ(lines[2], R"({"time":0.00,"event":"level_finish","level":"level7"})");
  EXPECT_EQ(lines[3], R"({"time":0.00,"event":"level_fail","level":"level12"})");
}

TEST_F(AnalyticsTest, EarnedRewardsSendTheirIdAndOccasionsWithoutOneSendNothing) {
  analytics->Event(ADScene::rewardVideo_box_chip);
  analytics->Event(ADScene::table_overView);
  analytics->Event(ADScene::banner_mainView);
  analytics->Event(ADScene::openActive);
  const std::vector<std::string> lines = Lines();
  // Four calls but only two events: the banner and openActive have no id and add no line, which
  // with the start line makes three.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"time":0.00,"event":"event","id":"qv011"})");
  EXPECT_EQ(lines[2], R"({"time":0.00,"event":"event","id":"qv000"})");
}

TEST_F(AnalyticsTest, ThePausesAndResumesOfTheAppAreReported) {
  analytics->Pause();
  analytics->Resume();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"time":0.00,"event":"pause","channel":"GoogleStore"})");
  EXPECT_EQ(lines[2], R"({"time":0.00,"event":"resume","channel":"GoogleStore"})");
}

// Not beside the program either: a run without a data folder leaves every folder as it was.
TEST(Analytics, WithoutADataFolderNothingIsWritten) {
  engine::TempFolder here;
  const std::filesystem::path before = std::filesystem::current_path();
  // Moves into an empty folder, so that a file written to a relative path would turn up there.
  std::filesystem::current_path(here.Path());
  {
    // The inner block destroys the engine before the folder is checked, so anything written at
    // shutdown would count as well.
    engine::Engine engine;
    AnalyticsManager& analytics = *engine.GetScene().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    analytics.StartLevel(1);
    analytics.Event(ADScene::rewardVideo_reviveView);
    analytics.Pause();
  }
  // The working directory belongs to the whole process, so it is put back for later tests and
  // before the temporary folder is cleaned up.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(here.Path()));
}

}  // namespace
}  // namespace game
