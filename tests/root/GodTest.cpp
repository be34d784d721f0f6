// The root: start-up order, engine options, the vibration gate and the big-number display.
#include "game/core/God.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/core/RecordingHost.h"
#include "game/ui/StringEnable.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "engine/ui/Text.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PropManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

// Checks what the root object does when it is created, while it runs and when it is destroyed,
// along with two features that depend on it: label texts and the cash activity. The fixture
// installs a recording host and an engine, and a test creates the root itself when it is ready, so
// that it can arrange the host, the log capture or a label first. Adding the component runs the
// whole start-up at once, so results can be read without stepping a frame. Anything timed is then
// driven by running frames.
class GodTest : public ::testing::Test {
 protected:
  // The host must be current before a root is made, since start-up calls it first.
  GodTest() { HostActivity::SetCurrent(&host); }
  // Runs before the members are destroyed, so nothing can reach the host through the global
  // pointer while engine and host are torn down.
  ~GodTest() override { HostActivity::SetCurrent(nullptr); }
  God& MakeRoot() { return *engine.GetScene().CreateObject("God").AddComponent<God>(); }

  RecordingHost host;
  engine::Engine engine;
};

TEST_F(GodTest, StartupCallsSetSplashFirstAndSetsTheEngineOptions) {
  God& god = MakeRoot();
  ASSERT_FALSE(host.Calls().empty());
  EXPECT_EQ(host.Calls().front().method, "SetSplash");
  EXPECT_TRUE(host.Calls().front().args.empty());
  EXPECT_EQ(God::Instance(), &god);
  EXPECT_FALSE(engine::Input::MultiTouchEnabled());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_TRUE(engine.RunInBackground());
}

TEST_F(GodTest, StartupAddsTheManagersToTheRootInOrder) {
  God& god = MakeRoot();
  const engine::GameObject& root = god.GetGameObject();
  EXPECT_NE(AudioManager::Instance(), nullptr);
  EXPECT_EQ(&AudioManager::Instance()->GetGameObject(), &root);
  // Index 0 is the root component itself, as it was added first; the managers follow in the order
  // they were added.
  const std::vector<engine::Behaviour*> managers = root.GetComponents<engine::Behaviour>();
  ASSERT_GE(managers.size(), 6u);
  EXPECT_EQ(managers[1], AudioManager::Instance());
  EXPECT_EQ(managers[2], EffectManager::Instance());
  EXPECT_EQ(managers[3], PropManager::Instance());
  EXPECT_EQ(managers[4], EnemyManager::Instance());
  EXPECT_EQ(managers[5], PlayerManager::Instance());
  // Looked up from the end, so further managers may sit between the player's and the level's
  // without breaking the test.
  EXPECT_EQ(managers.back(), LevelManager::Instance());
}

TEST_F(GodTest, ManagersUnregisterWhenTheRootGoes) {
  God& god = MakeRoot();
  engine.GetScene().Destroy(god.GetGameObject());
  // Destruction is given a full frame to finish before the instances are checked.
  engine.StepFrame();
  EXPECT_EQ(God::Instance(), nullptr);
  EXPECT_EQ(LevelManager::Instance(), nullptr);
  EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST_F(GodTest, FailingHostNeverBreaksOffTheStartup) {
  struct ThrowingHost : HostActivity {
    HostCallResult Call(std::string_view, const std::vector<HostArg>&) override {
      throw std::runtime_error("no activity");
    }
  } throwing;
  // Takes the place of the fixture's host, and has to do so before the root is made.
  HostActivity::SetCurrent(&throwing);
  engine::LogCapture capture;
  MakeRoot();
  EXPECT_TRUE(capture.Contains("host call SetSplash() failed: no activity"));
  // The level manager is the last one added, so its presence shows that start-up ran to the end
  // after the exception.
  EXPECT_NE(LevelManager::Instance(), nullptr);
}

TEST_F(GodTest, UnknownHostMethodIsLoggedAndReportedAsFailure) {
  God& god = MakeRoot();
  engine::LogCapture capture;
  // The recording host does not know this method, so the call returns false and is logged with its
  // argument; the known one below succeeds and is counted.
  EXPECT_FALSE(god.CallHostActivity("Vibrate", {int32_t{25}}));
  EXPECT_TRUE(capture.Contains("host call Vibrate(25) failed"));
  EXPECT_TRUE(god.CallHostActivity("Shake", {int32_t{50}}));
  EXPECT_TRUE(capture.Contains("host: Shake(50)"));
  EXPECT_EQ(host.CountOf("Shake"), 1);
}

TEST_F(GodTest, VibrationGateReopensATenthOfASecondAfterAnyWrite) {
  God& god = MakeRoot();
  god.Setshakeing(true);
  EXPECT_TRUE(god.shakeing());
  // Five frames are about 0.083 s, just short of the tenth of a second; the sixth reaches it.
  engine.RunFrames(5);
  EXPECT_TRUE(god.shakeing());
  engine.RunFrames(1);  // 0.1 s at 60 frames per second
  EXPECT_FALSE(god.shakeing());
  // Writing false schedules the same delayed end as writing true.
  god.Setshakeing(false);
  EXPECT_TRUE(god.IsInvoking("ShakeEnd"));
  engine.RunFrames(6);
  EXPECT_FALSE(god.shakeing());
}

TEST_F(GodTest, StringEnableWritesOnlyOnceTheRootExists) {
  engine::GameObject& label = engine.GetScene().CreateObject("label");
  engine::Text* text = label.AddComponent<engine::Text>();
  StringEnable* string = label.AddComponent<StringEnable>();
  string->id = 5;
  engine.StepFrame();
  EXPECT_EQ(text->GetText(), "");
  MakeRoot();
  // The label writes its text when it is enabled, so the new root alone changes nothing; switching
  // it off and on makes it try again.
  label.SetActive(false);
  label.SetActive(true);
  EXPECT_EQ(text->GetText(), "Attack");
}

TEST_F(GodTest, CashActivityPhaseChangesOnlyOnce) {
  MakeRoot();
  GameDataManager& manager = *GameDataManager::Instance();
  GameData& data = manager.gameData;
  // Not zero, so that the reset by the first phase change can be seen.
  data.SetMONEY_COUNT(5.0f);
  int stateEvents = 0;
  struct Counter {
    int* count;
    void Count() { ++*count; }
  } counter{&stateEvents};
  GameDataManager::Instance()->event_money_state.AddListener(Delegate<>(&counter, &Counter::Count), false);
  MoneyActivite::CutActivite(manager);
  EXPECT_EQ(data.activiteType(), 1);
  EXPECT_EQ(data.MONEY_COUNT(), 0.0f);
  EXPECT_EQ(stateEvents, 1);
  const DateTime end = data.ACTIVITE_ENDTIME_MONEY;
  // A fresh amount shows that the second call leaves the running phase alone: no reset, no second
  // event and the same end time.
  data.SetMONEY_COUNT(3.0f);
  MoneyActivite::CutActivite(manager);
  EXPECT_EQ(data.MONEY_COUNT(), 3.0f);
  EXPECT_EQ(stateEvents, 1);
  EXPECT_TRUE(data.ACTIVITE_ENDTIME_MONEY == end);
}

}  // namespace
}  // namespace game
