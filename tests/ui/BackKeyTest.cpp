// The back key on every screen, the window losing the focus, and closing the window on a result.
#include "engine/platform/Platform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/AudioManager.h"
#include "game/core/RecordingHost.h"
#include "game/enemy/GoldAnimation.h"
#include "game/ui/BackKeyRoute.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_prompt.h"
#include "game/ui/View_quit.h"
#include "game/ui/View_set.h"
#include "game/ui/View_teach.h"
#include "game/ui/View_timeLevel.h"
#include "tests/ui/ScreenWorld.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace game::ui_test {
namespace {

// Checks what the back key, a lost window focus and closing the window do on the game's screens.
// The fixture offers steps that build on each other: enter a level, get hit until the revive offer
// appears, or win with a given amount of gold until the result appears. Back-key behaviour is
// driven by a table whose entries open a screen, receive one key press and state what must be
// visible afterwards. The remaining tests send focus changes through the platform layer or call
// the closing collect directly, then check panels, time scale, volume, analytics and gold.
class BackKeyWorld : public ScreenWorld {
 public:
  BackKeyWorld() {
    HostActivity::SetCurrent(&host);
    ClearTheStart();
  }
  ~BackKeyWorld() override {
    HostActivity::SetCurrent(nullptr);
    // Focus is global state that some tests leave switched off; without the reset the next test
    // would start unfocused.
    engine::Platform::Reset();
  }

  void Back() {
    // Goes through the same routing function for all screens, then lets one frame pass so that the
    // panels can react.
    RouteBackKey(ui->GetGameObject());
    engine_.StepFrame();
  }
  void OpenMain() {
    ui->view_main->Show();
    engine_.StepFrame();
  }
  // Level 5: no tutorial page before the revive offer.
  void Play() {
    // The level is unlocked before it is entered.
    Data().UNLOCK_LEVEL_COUNT = 5;
    Enter(5);
    Step(0.5);
  }
  void Hit() {
    Play();
    level->HitPlayer();
    // The offer does not appear at once, so the world runs until it does. A failed assertion here
    // leaves this helper but not the calling test.
    ASSERT_TRUE(RunUntil([this] { return ui->view_revive->IsShown(); }, 2.0));
  }
  void Won(int64_t p_gold) {
    Data().HEXIN_POOL = {0, 1, 2, 3, 4, 5};  // no core box offered over the result
    Play();
    // The gold must be added before the win, so that it is part of what the result pays out.
    level->AddGold(BigInteger(p_gold));
    level->Win();
    ASSERT_TRUE(RunUntil([this] { return ui->view_over->IsShown(); }, 1.0));
  }
  // A panel that does not exist counts as not shown.
  bool Shown(const engine::Behaviour* panel) const { return panel != nullptr && Visible(&panel->GetGameObject()); }

  RecordingHost host;
};

// One row of the table: the name, how to reach the screen, and what must hold after a single press
// of back. Both functions get the running world, because the table is built before any world
// exists.
struct Case {
  const char* screen;
  std::function<void(BackKeyWorld&)> open;
  std::function<void(BackKeyWorld&)> expectAfterBack;
};

class BackOnEveryScreen : public BackKeyWorld, public ::testing::WithParamInterface<Case> {};

const Case kCases[] = {
    {"the main screen asks before quitting", [](BackKeyWorld& w) { w.OpenMain(); },
     [](BackKeyWorld& w) {
       EXPECT_TRUE(w.Shown(w.ui->view_quit.Get()));
       EXPECT_TRUE(w.Shown(w.ui->view_main.Get()));
     }},
    {"the logo asks before quitting", [](BackKeyWorld& w) { w.ui->view_logo->Show(); },
     [](BackKeyWorld& w) {
       EXPECT_TRUE(w.Shown(w.ui->view_quit.Get()));
       EXPECT_TRUE(w.Shown(w.ui->view_logo.Get()));
     }},
    {"the quit question is answered 'stay'",
     [](BackKeyWorld& w) {
       w.OpenMain();
       View_quit::Ask();
     },
     [](BackKeyWorld& w) {
       // Back closes the question and must not count as consent, so no quit may be requested.
       EXPECT_FALSE(w.Shown(w.ui->view_quit.Get()));
       EXPECT_FALSE(engine::Engine::Current().QuitRequested());
     }},
    {"the ship panel closes before anything is asked",
     [](BackKeyWorld& w) {
       w.OpenMain();
       w.ui->view_main->bt_plane->SetIsOn(true);
     },
     [](BackKeyWorld& w) {
       EXPECT_FALSE(ScreenWorld::Visible(w.ui->view_main->viewPlane.Get()));
       // The toggle has to go off together with its panel; left on, it would no longer match what
       // is on screen.
       EXPECT_FALSE(w.ui->view_main->bt_plane->IsOn());
       EXPECT_FALSE(w.Shown(w.ui->view_quit.Get()));
     }},
    {"a pop-up on the main screen closes, the screen stays",
     [](BackKeyWorld& w) {
       w.OpenMain();
       w.ui->view_timeLevel->Show();
     },
     [](BackKeyWorld& w) {
       EXPECT_FALSE(w.Shown(w.ui->view_timeLevel.Get()));
       EXPECT_TRUE(w.Shown(w.ui->view_main.Get()));
       EXPECT_FALSE(w.Shown(w.ui->view_quit.Get()));
     }},
    {"the settings close",
     [](BackKeyWorld& w) {
       w.OpenMain();
       w.ui->view_set->Show();
     },
     [](BackKeyWorld& w) {
       EXPECT_FALSE(w.Shown(w.ui->view_set.Get()));
       EXPECT_FALSE(w.Shown(w.ui->view_quit.Get()));
     }},
    {"the reward pop-up closes once it has popped in",
     [](BackKeyWorld& w) {
       w.OpenMain();
       View_getWuQi::Instance()->Set_box(1, false);
       // Waits a little longer than the pop-in, since back is expected to close the reward once
       // that has ended.
       w.Step(View_getWuQi::kPopInSeconds + 0.1);
     },
     [](BackKeyWorld& w) {
       EXPECT_FALSE(w.Shown(View_getWuQi::Instance()));
       EXPECT_TRUE(w.Shown(w.ui->view_main.Get()));
     }},
    {"a level pauses on the settings", [](BackKeyWorld& w) { w.Play(); },
     [](BackKeyWorld& w) {
       EXPECT_TRUE(w.Shown(w.ui->view_set.Get()));
       // The settings stop the level by setting the time scale to zero.
       EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
     }},
    {"a message on the level lets back through to it",
     [](BackKeyWorld& w) {
       w.Play();
       View_prompt::Instance()->ShowDialog("hello");
     },
     [](BackKeyWorld& w) { EXPECT_TRUE(w.Shown(w.ui->view_set.Get())); }},
    {"a tutorial page closes",
     [](BackKeyWorld& w) {
       w.Play();
       w.ui->view_teach->SetTeach(1, false);
     },
     [](BackKeyWorld& w) { EXPECT_FALSE(w.Shown(w.ui->view_teach.Get())); }},
    {"the revive offer is declined and the level lost", [](BackKeyWorld& w) { w.Hit(); },
     [](BackKeyWorld& w) {
       EXPECT_FALSE(w.Shown(w.ui->view_revive.Get()));
       // Declining leads to the result after a delay, so the world runs until it shows before the
       // outcome is read.
       ASSERT_TRUE(w.RunUntil([&w] { return w.ui->view_over->IsShown(); }, 3.0));
       EXPECT_EQ(w.level->levelSettle, SettleType::Fail);
     }},
    {"the result screen waits while the collect is not offered", [](BackKeyWorld& w) { w.Won(1234); },
     [](BackKeyWorld& w) {
       // No time has passed since the result appeared, so the collect delay is still running and
       // back must do nothing.
       EXPECT_TRUE(w.Shown(w.ui->view_over.Get()));
       EXPECT_FALSE(w.Shown(w.ui->view_main.Get()));
     }},
    {"the result screen takes the plain collect once offered",
     [](BackKeyWorld& w) {
       w.Won(1234);
       w.Step(View_over::kGetDelay + 0.1);
     },
     [](BackKeyWorld& w) {
       // Back has already been pressed here, but the gold is credited later, as the coins arrive,
       // so this is still the old balance. After 3 s it must have grown by 1234; a tripled collect
       // would add 3702.
       const BigInteger before = w.Data().GOLD_COUNT();
       EXPECT_FALSE(w.Shown(w.ui->view_over.Get()));
       EXPECT_TRUE(w.Shown(w.ui->view_main.Get()));
       w.Step(3.0);
       EXPECT_EQ(w.Data().GOLD_COUNT(), before + BigInteger(1234)) << "plain, not tripled";
     }},
};

TEST_P(BackOnEveryScreen, DoesWhatThatScreenMeans) {
  GetParam().open(*this);
  Back();
  GetParam().expectAfterBack(*this);
}

INSTANTIATE_TEST_SUITE_P(Screens, BackOnEveryScreen, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& instance) {
                           std::string name = instance.param.screen;
                           // Test names may hold only letters, digits and underscores, so any
                           // other character is replaced: "answered 'stay'" becomes
                           // "answered__stay_". Screen texts must stay distinct after this.
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

TEST_F(BackKeyWorld, TheQuitButtonEndsTheLoop) {
  OpenMain();
  Back();
  Tap(ui->view_quit.Get(), "bt_quit");
  // Quitting is a request the engine records, which lets the test read it and carry on.
  EXPECT_TRUE(engine::Engine::Current().QuitRequested());
}

TEST_F(BackKeyWorld, ClosingOnAWonResultCreditsAndSavesThePlainCollect) {
  const BigInteger before = Data().GOLD_COUNT();
  Won(1234);
  // Called without waiting for the collect to be offered: closing the window must pay out even
  // then.
  ui->view_over->CollectBeforeQuit();
  engine_.StepFrame();  // saves are written at the frame's end
  const BigInteger paid = before + BigInteger(1234);
  EXPECT_EQ(Data().GOLD_COUNT(), paid);
  // Wipes the balance in memory, so the value read after loading can only come from the save. No
  // frame may run in between, as it could write the zero to the save.
  Data().SetGOLD_COUNT(BigInteger(0));
  GameDataManager::Instance()->Load();
  EXPECT_EQ(Data().GOLD_COUNT(), paid) << "saved";
}

TEST_F(BackKeyWorld, ClosingWhileTheCoinsFlyCreditsThemOnce) {
  const BigInteger before = Data().GOLD_COUNT();
  Won(1234);
  Step(View_over::kGetDelay + 0.1);
  Tap(ui->view_over->bt_get.Get());
  // The tap has started the coins but they have not landed; closing now credits the full amount at
  // once.
  ui->view_over->CollectBeforeQuit();
  Step(3.0);  // coins that still land pay nothing more
  EXPECT_EQ(Data().GOLD_COUNT(), before + BigInteger(1234));
}

TEST_F(BackKeyWorld, LosingTheFocusInALevelPausesOnTheSettingsAndMutesTheMusic) {
  Play();
  // Remembered so that the return of the focus can be checked against the player's own volume, not
  // a fixed number.
  const float volume = AudioManager::Instance()->Volume();
  engine::Platform::SetFocus(false);
  engine_.StepFrame();
  EXPECT_TRUE(Shown(ui->view_set.Get()));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(AudioManager::Instance()->Volume(), 0.0f);
  EXPECT_EQ(AnalyticsLines("pause").size(), 1u);
  engine::Platform::SetFocus(true);
  engine_.StepFrame();
  EXPECT_EQ(AudioManager::Instance()->Volume(), volume);
  EXPECT_EQ(AnalyticsLines("resume").size(), 1u);
  // Regaining the focus brings back the sound but does not resume play; settings and zero time
  // scale stay.
  EXPECT_TRUE(Shown(ui->view_set.Get())) << "the level waits for the player";
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(BackKeyWorld, LosingTheFocusOnTheReviveOfferLeavesItsClockAlone) {
  Hit();
  engine::Platform::SetFocus(false);
  engine_.StepFrame();
  // The offer already holds up the level, so the settings must not open over it; the music is
  // still muted.
  EXPECT_FALSE(Shown(ui->view_set.Get()));
  EXPECT_TRUE(Shown(ui->view_revive.Get()));
  EXPECT_EQ(AudioManager::Instance()->Volume(), 0.0f);
}

TEST_F(BackKeyWorld, LosingTheFocusOutsideALevelOnlyMutes) {
  OpenMain();
  engine::Platform::SetFocus(false);
  engine_.StepFrame();
  // There is no level to pause here, so no panel opens, yet the pause is still reported to
  // analytics once.
  EXPECT_FALSE(Shown(ui->view_set.Get()));
  EXPECT_EQ(AudioManager::Instance()->Volume(), 0.0f);
  EXPECT_EQ(AnalyticsLines("pause").size(), 1u);
}

}  // namespace
}  // namespace game::ui_test
