// Sharing one at a time, and what the SDKs say at start-up about where the install came from.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "game/data/GameDataManager.h"
#include "game/platform/GameSdksManager.h"
#include "game/platform/Rank_grade_shareMgr.h"
#include "engine/platform/TextSettings.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace game {
namespace {

// Covers two start-up and sharing services. The share tests tap Share() and count the texts that
// reach the platform's clipboard; a share stays open until the game has the focus again, and taps
// made meanwhile are dropped. The GameSdksManager tests set the install source or a settings file
// first and then add the component, because it reads them and logs its report as it starts.
// Clipboard, focus and install source are static state that outlives an engine, so the tests reset
// them.
class ShareTest : public ::testing::Test {
 protected:
  ShareTest() {
    engine::Platform::Reset();
    share = engine_.GetScene().CreateObject("Rank_grade_shareMgr").AddComponent<Rank_grade_shareMgr>();
    // The callback captures the fixture, which owns the engine and so outlives the share manager.
    share->event_link_copied = [this] { ++told; };
  }
  ~ShareTest() override { engine::Platform::Reset(); }

  size_t Copies() const { return engine::Platform::ClipboardTexts().size(); }

  engine::Engine engine_;
  Rank_grade_shareMgr* share = nullptr;
  int told = 0;
};

TEST_F(ShareTest, TwoQuickTapsShareOnceAndTheNextWaitsForTheFocus) {
  engine::Time::SetTimeScale(0.0f);  // a paused game still shares
  share->Share();
  share->Share();
  engine_.RunSeconds(0.5);
  // Two taps but one copy: the second came while the first share was still open.
  ASSERT_EQ(Copies(), 1u);
  EXPECT_EQ(engine::Platform::ClipboardTexts()[0], Rank_grade_shareMgr::kShareLink);
  EXPECT_EQ(told, 1);

  engine::Platform::SetFocus(false);  // the player went off to paste it
  // Time alone does not end a share: after three seconds without the focus the next tap is still
  // dropped.
  engine_.RunSeconds(3.0);
  share->Share();
  engine_.RunSeconds(0.5);
  EXPECT_EQ(Copies(), 1u);

  engine::Platform::SetFocus(true);
  engine_.RunFrames(2);
  EXPECT_FALSE(share->IsSharing());
  share->Share();
  engine_.RunSeconds(0.5);
  EXPECT_EQ(Copies(), 2u);
  // Four taps in all opened two sheets, the first and the last.
  EXPECT_EQ(share->SheetsOpened(), 2);
}

TEST(GameSdksManager, StartsBothServicesAndReportsWhereTheInstallCameFrom) {
  // An empty source counts as organic. Any other text is taken as the campaign's name and also
  // appears in the report.
  const struct {
    const char* source;
    bool organic;
    std::string campaign;
    std::string report;
  } cases[] = {
      {"organic", true, "", R"({"install_status":"Organic"})"},
      {"", true, "", R"({"install_status":"Organic"})"},
      {"spring_promo", false, "spring_promo", R"({"install_status":"Non-organic","campaign":"spring_promo"})"},
  };
  for (const auto& c : cases) {
    const engine::TempFolder folder;
    engine::Engine engine(engine::EngineOptions{.dataFolder = folder.Path()});
    engine::LogCapture log;
    engine.GetScene().CreateObject("Managers").AddComponent<GameDataManager>();  // a campaign opens the event
    // Has to come before the component is added below, since the report is checked without running
    // a frame.
    GameSdksManager::SetInstallSource(c.source);
    const GameSdksManager& sdks = *engine.GetScene().CreateObject("sdks").AddComponent<GameSdksManager>();
    EXPECT_EQ(sdks.IsOrganic(), c.organic) << c.source;
    EXPECT_EQ(sdks.Campaign(), c.campaign) << c.source;
    EXPECT_EQ(sdks.ConversionData(), c.report) << c.source;
    // Ties the report's wording to the flag: "Non" appears in it exactly when the install is not
    // organic.
    EXPECT_EQ(sdks.ConversionData().find("Non") != std::string::npos, !c.organic) << c.source;
    EXPECT_EQ(sdks.GetGameObject().Name(), GameSdksManager::kObjectName);
    EXPECT_TRUE(log.Contains(fmt::format("app id {}, interface version {}", GameSdksManager::kSocialAppId,
                                         GameSdksManager::kSocialInterfaceVersion)));
    EXPECT_TRUE(log.Contains("deferred app link: none"));
    EXPECT_TRUE(log.Contains("conversion data: " + c.report));
  }
  // The source is static, so the last case's campaign would otherwise carry over into later tests.
  GameSdksManager::SetInstallSource(GameSdksManager::kOrganic);
}

// The developer key is a credential: a setting may replace the built-in one, and neither is ever logged.
TEST(GameSdksManager, TheAttributionKeyIsASettingAndNeverLogged) {
  engine::TempFolder data;
  engine::EngineOptions options;
  options.dataFolder = data.Path();
  engine::Engine engine(options);
  {
    engine::LogCapture log;
    engine.GetScene().CreateObject("sdks").AddComponent<GameSdksManager>();
    EXPECT_EQ(GameSdksManager::AttributionDevKey(), GameSdksManager::kAttributionDevKey);
    EXPECT_FALSE(log.Contains(std::string(GameSdksManager::kAttributionDevKey)));
    // The log tells that a key is set and how long it is, but not the key.
    EXPECT_TRUE(log.Contains("developer key set (22 characters)"));
  }
  // The unnamed stream closes at the end of this statement, so the setting is on disk before the
  // next component starts.
  std::ofstream(data.Path() / engine::TextSettings::kFileName) << "attribution_dev_key=Zq8Lm3Np5Rt7Vx9Bc2Df4G\n";
  engine::LogCapture log;
  // A second component in the same engine takes up the new value, so the setting need not exist
  // when the engine starts.
  engine.GetScene().CreateObject("sdks2").AddComponent<GameSdksManager>();
  EXPECT_EQ(GameSdksManager::AttributionDevKey(), "Zq8Lm3Np5Rt7Vx9Bc2Df4G");
  EXPECT_FALSE(log.Contains("Zq8Lm3Np5Rt7Vx9Bc2Df4G"));
}

}  // namespace
}  // namespace game
