// The settings switches and home button, the tutorial pages and the tutorial highlight, driven by taps.
#include "engine/platform/SettingsStore.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameStrings.h"
#include "game/core/AudioManager.h"
#include "game/data/SaveTool.h"
#include "game/platform/AnalyticsManager.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_money.h"
#include "game/ui/View_set.h"
#include "game/ui/View_teach_bt.h"
#include "game/ui/View_yamaxun.h"
#include "tests/ui/ScreenWorld.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>

namespace game::ui_test {
namespace {

// Starts the game headless and uses synthetic taps to check the settings panel, the tutorial pages
// and the tutorial highlight by the switches, clock scale, save record and visible screens that
// result. The restart test runs its own engines on one folder through GameRun, so it taps with
// this free helper, while the fixtures use the Tap they inherit from ScreenWorld. SettingsInPlay
// clears the start-up screens first, because they would catch taps meant for the screens below,
// and Tutorial and Highlight build on it. The press and the release each need their own frame to
// count as one tap.
void TapAt(engine::Engine& engine, const engine::GameObject& widget) {
  const engine::Vector2 at = engine::Canvas::ScreenPointOf(widget);
  engine::Input::Press(at);
  engine.StepFrame();
  engine::Input::Release(at);
  engine.StepFrame();
}

// One start of the game on a data folder that outlives it.
struct GameRun {
  // The engine is the first member, so it exists before BuildScreens asks for the current engine.
  // One frame runs before the logo and the reward are hidden and the settings panel is opened for
  // tapping.
  explicit GameRun(const std::filesystem::path& folder) : engine(engine::EngineOptions{.dataFolder = folder}) {
    BuildScreens();
    engine.StepFrame();
    ui = UIMananger::Instance();
    ui->view_logo->Hide();
    ui->view_loginReward->Hide();
    ui->view_set->Show();
  }
  // The lookup is dereferenced at once, so the path must name a widget of the settings screen.
  engine::GameObject& Widget(std::string_view path) const { return *ui->view_set->Widget(path); }

  engine::Engine engine;
  UIMananger* ui = nullptr;
};

// Both passes share one folder and each taps both switches once. The first pass turns them from on
// to off, and the second finds them off and turns them on again, so the second also depends on
// what the first left in the folder.
TEST(Settings, BothSwitchesSurviveARestart) {
  engine::TempFolder folder;
  for (const bool on : {false, true}) {
    {
      // The inner block ends this run, and its engine with it, before the next one starts on the
      // folder. What is read afterwards must therefore have been kept there and not in memory.
      GameRun run(folder.Path());
      TapAt(run.engine, run.Widget("sound"));
      const AudioManager::SoundList* const taps = AudioManager::Instance()->PlayingList("Sound_ui_dianji");
      // Sound is still on when this tap lands, so its click must be playing. In the second pass
      // the tap lands while sound is off, and nothing is claimed about the click.
      if (!on) {
        EXPECT_TRUE(taps != nullptr && !taps->empty()) << "the tap that turns sound off is still heard";
      }
      TapAt(run.engine, run.Widget("shake"));
    }
    GameRun run(folder.Path());
    // The stored numbers run opposite to the toggles: 0 means on and 1 means off. After the first
    // pass (on is false) each of the three values must be 1 while IsOn is false.
    const int stored = on ? 0 : 1;
    EXPECT_EQ(AudioManager::Instance()->MusicSwitch(), stored);
    EXPECT_EQ(AudioManager::Instance()->AudioSwitch(), stored);
    EXPECT_EQ(GameDataManager::Instance()->gameData.SWITCH_SHOT_SHAKE, stored);
    EXPECT_EQ(run.ui->view_set->sound->IsOn(), on);
    EXPECT_EQ(run.ui->view_set->shake->IsOn(), on);
  }
}

class SettingsInPlay : public ScreenWorld {
 public:
  SettingsInPlay() { ClearTheStart(); }
};

// Level, gold and the whole save record are noted before the level starts and compared after
// leaving through the home button.
TEST_F(SettingsInPlay, HomeLeavesTheLevelForTheMainScreenPayingAndSavingNothing) {
  const int32_t unlocked = Data().UNLOCK_LEVEL_COUNT;
  const BigInteger gold = Data().GOLD_COUNT();
  // Saving first brings the record level with the data in memory, so a later difference can only
  // come from the level or from the way out of it.
  GameDataManager::Instance()->Save();
  const std::string saved = SavedRecord();
  Enter(4);
  Step(0.5);
  // Gold earned in the level gives the test something to lose: without it, an unchanged balance
  // would prove nothing.
  level->AddGold(BigInteger(900));
  ui->view_set->Show();  // as the in-game settings button opens it
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  ASSERT_TRUE(Visible(Find(ui->view_set.Get(), "home")));

  Tap(ui->view_set.Get(), "home");
  EXPECT_FALSE(ui->view_set->IsShown());
  EXPECT_TRUE(ui->view_main->IsShown());
  EXPECT_FALSE(ui->view_over->IsShown());
  EXPECT_FALSE(level->levelCache);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Data().UNLOCK_LEVEL_COUNT, unlocked);
  EXPECT_EQ(Data().GOLD_COUNT(), gold);
  EXPECT_EQ(SavedRecord(), saved);
  EXPECT_TRUE(AnalyticsLines("level_fail").empty());
}

// The same panel is closed by the same tap in two places. On the main screen it has no home
// button, and in a level the close must also set the clock running again and leave the level in
// play.
TEST_F(SettingsInPlay, OnTheMainScreenThereIsNoHomeAndATapBesideTheControlsCloses) {
  ui->view_main->Show();
  ui->view_set->Show();
  EXPECT_FALSE(Visible(Find(ui->view_set.Get(), "home")));
  Tap(ui->view_set.Get(), "touch");
  EXPECT_FALSE(ui->view_set->IsShown());

  Enter(4);
  ui->view_set->Show();
  Tap(ui->view_set.Get(), "touch");
  EXPECT_FALSE(ui->view_set->IsShown());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(level->leveling);
}

class Tutorial : public SettingsInPlay {};

TEST_F(Tutorial, TheFirstThreeLevelsShowTheirPageOnceAndItHoldsThePlayStill) {
  for (const int32_t lv : {1, 2, 3}) {
    // A zero in the level's slot lets its page open. The slot is not cleared again before the
    // second entry, so the page must then stay away.
    Data().teach[static_cast<size_t>(lv)] = 0;
    Enter(lv);
    ASSERT_TRUE(ui->view_teach->IsShown()) << lv;
    EXPECT_EQ(ui->view_teach->page(), lv);
    // The page does not stop the clock at once but after its first 0.2 s, so 0.3 s is enough to
    // find the scale at 0.
    Step(0.3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << lv;
    Tap(ui->view_teach.Get(), "bt");
    EXPECT_FALSE(ui->view_teach->IsShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    level->ExitLevel(false, true);
    Enter(lv);
    EXPECT_FALSE(ui->view_teach->IsShown()) << lv << " the second time";
    level->ExitLevel(false, true);
  }
}

TEST_F(Tutorial, APageClosedBeforeItsPauseNeverFreezesTheGame) {
  Data().teach[1] = 0;
  Enter(1);
  Tap(ui->view_teach.Get(), "bt");  // two frames: well inside the page's first 0.2 s
  // This goes well past the moment the pause was due, so a pause left pending by the closed page
  // would show as a scale of 0.
  Step(0.5);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The page after a hit is number 2 in both levels tried, so here the page number does not follow
// the level. The revive offer must wait until that page is tapped away.
TEST_F(Tutorial, ThePageOfAHitInTheFirstLevelsLeadsToTheReviveOffer) {
  for (const int32_t lv : {1, 3}) {
    Enter(lv);
    level->HitPlayer();
    Step(1.1);
    ASSERT_TRUE(ui->view_teach->IsShown()) << lv;
    EXPECT_EQ(ui->view_teach->page(), 2);
    EXPECT_FALSE(ui->view_revive->IsShown());
    Tap(ui->view_teach.Get(), "bt");
    EXPECT_TRUE(ui->view_revive->IsShown()) << lv;
    // The offer and the level are both closed so that the next pass starts clean.
    ui->view_revive->Hide();
    level->ExitLevel(false, true);
  }
}

TEST_F(Tutorial, ReachingLevelFiveGivesOneFreeBoxSavedAtOnce) {
  for (const int32_t held : {0, 3}) {
    // The key outlives a pass of the loop. Without deleting it, the second pass would not count as
    // a first arrival at level five.
    engine::Engine::Current().GetSettings().DeleteKey("teachbt5");
    Data().UNLOCK_LEVEL_COUNT = 5;
    Data().SetBOX_COUNT(held);
    // The main screen is hidden first so that Show opens it anew with the level and box count just
    // set.
    ui->view_main->Hide();
    ui->view_main->Show();
    Step(0.1);
    // The gift only fills an empty stock: 0 boxes become 1, while 3 stay 3.
    const int32_t expected = held > 0 ? held : 1;
    EXPECT_EQ(Data().BOX_COUNT(), expected);
    ASSERT_TRUE(ui->view_teach->IsShown());
    EXPECT_EQ(ui->view_teach->page(), 4);
    // The record is read before the page is tapped away, so the save cannot be owed to closing it.
    EXPECT_NE(SavedRecord().find(fmt::format("<BOX_COUNT>{}</BOX_COUNT>", expected)), std::string::npos);
    Tap(ui->view_teach.Get(), "bt");
    EXPECT_TRUE(ui->view_teach_bt->IsShown()) << "page 4 leads to the box button";
    EXPECT_EQ(ui->view_teach_bt->btIndex, 2);
    ui->view_teach_bt->Hide();
  }
}

// Seven stand-in buttons in a row, below the overlay's middle.
class Highlight : public SettingsInPlay {
 public:
  // The holder covers its parent, so the anchors at its lower left corner give fixed places: x is
  // 100 for button 0, 240 for button 1 and 940 for button 6, all at height 300.
  Highlight() {
    engine::GameObject& holder = engine_.GetScene().CreateObject("holder", &ui->GetGameObject());
    Stretch(*holder.AddComponent<engine::RectTransform>());
    View_teach_bt::Buttons row{};
    for (int i = 0; i < View_teach_bt::kButtons; ++i) {
      engine::GameObject& button = engine_.GetScene().CreateObject(fmt::format("bt_{}", i), &holder);
      engine::RectTransform& rect = *button.AddComponent<engine::RectTransform>();
      rect.SetAnchorMin({0.0f, 0.0f});
      rect.SetAnchorMax({0.0f, 0.0f});
      rect.SetAnchoredPosition({100.0f + 140.0f * static_cast<float>(i), 300.0f});
      button.AddComponent<engine::UiImage>();
      row[static_cast<size_t>(i)] = &button;
    }
    buttons = row;
    overlay = ui->view_teach_bt.Get();
    overlay->SetButtons(buttons);
  }
  static void Stretch(engine::RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
  }
  // A highlighted button is moved under the overlay's btP_teach, so its parent tells whether it is
  // lifted.
  bool Lifted(int i) const {
    return buttons[static_cast<size_t>(i)]->GetTransform().Parent() == &overlay->btP_teach->GetTransform();
  }

  View_teach_bt::Buttons buttons{};
  View_teach_bt* overlay = nullptr;
};

TEST_F(Highlight, OnlyTheHighlightedButtonMovesTheTutorialOn) {
  // The place is noted before the lift, because changing the parent must not move the button on
  // screen, neither on the way up nor on the way back.
  const engine::Vector2 place = engine::Canvas::ScreenPointOf(*buttons[0]);
  overlay->SetTeach(0);
  ASSERT_TRUE(Lifted(0));
  EXPECT_EQ(engine::Canvas::ScreenPointOf(*buttons[0]), place) << "lifted above the dimmer in its place";

  Tap(overlay, "dim");
  EXPECT_TRUE(overlay->IsShown()) << "the dimmer does nothing while the button is there";
  EXPECT_EQ(overlay->btIndex, 0);

  Tap(buttons[0]);
  EXPECT_FALSE(Lifted(0));
  EXPECT_EQ(engine::Canvas::ScreenPointOf(*buttons[0]), place) << "back as it sat";
  EXPECT_TRUE(Lifted(1)) << "the ship button leads to the attack upgrade";
  EXPECT_EQ(overlay->btIndex, 1);

  // Button 1 is the highlighted one by now. Switching it off leaves nothing to tap, which is the
  // one case here where the dimmer may close the overlay.
  buttons[1]->SetActive(false);
  Tap(overlay, "dim");
  EXPECT_FALSE(overlay->IsShown()) << "with the button gone the dimmer lets go";
  EXPECT_FALSE(Lifted(1));
}

TEST_F(Highlight, TheMoneyButtonComesWithItsHint) {
  overlay->SetTeach(View_teach_bt::kMoneyButton);
  EXPECT_EQ(overlay->text->GetText(), GetString(View_teach_bt::kMoneyHint));
  // Tapping this button ends the tutorial instead of leading to another button, and the hint text
  // must be emptied with it.
  Tap(buttons[View_teach_bt::kMoneyButton]);
  EXPECT_FALSE(overlay->IsShown());
  EXPECT_TRUE(overlay->text->GetText().empty());
}

}  // namespace
}  // namespace game::ui_test
