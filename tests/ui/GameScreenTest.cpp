// The in-game screen: counters that follow the level, the level badges and the box marker, the
// prompts, the power-up bars, the settings button and the slow motion of a lifted finger.
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameStrings.h"
#include "game/level/LevelTag.h"
#include "game/player/BuffTimer.h"
#include "game/player/PropManager.h"
#include "game/ui/ViewLevelTag.h"
#include "game/ui/View_buffTimer.h"
#include "game/ui/View_set.h"
#include "game/player/PlayArea.h"
#include "tests/ui/ScreenWorld.h"

#include <string>

namespace game::ui_test {
namespace {

// Checks what the in-game screen shows as the level's state changes and as fingers touch it. A
// test brings the screen up with ShowFor, which only shows it, or with Play, which also enters the
// level, then changes the level, the power-ups or the touch and reads the widgets back. Some
// results are read at once and others after Step has let time pass, so the place of each Step
// matters. The helpers share the fixture's ui, level and saved data, so whatever one call sets
// stays in force for the rest of the test.
class GameScreen : public ScreenWorld {
 public:
  // Past the logo and the pop-ups of the start, as a player who is about to start a level.
  GameScreen() { HideAllScreens(); }
  // Switches off the direct children of the ui object but not the object itself, so a later Show
  // on one screen brings up that screen alone.
  void HideAllScreens() {
    for (int i = 0; i < ui->GetTransform().ChildCount(); ++i)
      ui->GetTransform().GetChild(i)->GetGameObject().SetActive(false);
  }
  // Shown as the main screen's start area shows it before level `p_level`.
  View_game& ShowFor(int32_t p_level) {
    // Set before Show: no level is entered here, so the screen takes the level it displays from
    // the unlock count.
    Data().UNLOCK_LEVEL_COUNT = p_level;
    // Hiding first makes the next Show a fresh one even when the screen is already up, as when a
    // test goes from level 5 to level 6.
    ui->view_game->Hide();
    ui->view_game->Show();
    return *ui->view_game;
  }
  // Keeps the unlock count and the entered level equal, so a test that uses it cannot tell which
  // of the two the screen reads.
  void Play(int32_t p_level) {
    Data().UNLOCK_LEVEL_COUNT = p_level;
    Enter(p_level);
  }
  // Adds no blank of its own. The text is compared exactly, so the caller passes " 75%" or "100%"
  // with or without one.
  std::string Left(const std::string& percent) const { return GetString(View_game::kProgressText) + percent; }
  // Looks at the number's parent, which is the badge itself. A hidden badge may still hold a
  // number, so the text alone does not tell whether it shows.
  static bool BadgeShown(const engine::Text* text) { return Visible(&text->GetTransform().Parent()->GetGameObject()); }
  // Gives the centre in canvas points, the same units UiAt takes: corners (100, 200) and (300,
  // 260) give (200, 230).
  static engine::Vector2 Middle(const engine::GameObject& widget) {
    const engine::Rect rect = engine::RectTransform::PlacementOf(widget).rect;
    return (rect.min + rect.max) * 0.5f;
  }
  // What a finger at this canvas point would press.
  engine::GameObject* UiAt(engine::Vector2 point) const {
    // The canvas sits on the parent of the ui object. A null result means that no widget catches
    // the finger there.
    return ui->GetTransform().Parent()->GetGameObject().GetComponent<engine::Canvas>()->Raycast(point);
  }
  // Input works in screen points, hence the conversion. A frame runs after each event, so a press
  // and a release made by two calls fall in different frames.
  void FingerAt(engine::Vector2 canvasPoint, bool down) {
    const engine::Vector2 at = engine::Canvas::CanvasToScreen(canvasPoint);
    down ? engine::Input::Press(at) : engine::Input::Release(at);
    engine_.StepFrame();
  }
};

TEST_F(GameScreen, TheCountersFollowTheLevelAndStartAfreshEachLevel) {
  Play(5);
  View_game& hud = *ui->view_game;
  EXPECT_EQ(hud.text_gold_count->GetText(), "0");
  EXPECT_EQ(hud.text_box_count->GetText(), "0");
  EXPECT_FALSE(Visible(&hud.text_money_count->GetGameObject()));
  EXPECT_EQ(hud.text_enemy_count->GetText(), Left(" 100%"));
  EXPECT_EQ(hud.prograssBar->FillAmount(), 1.0f);

  // No Step follows these changes, so the counters have to be right without a frame being run.
  level->AddGold(BigInteger(1500));
  level->AddBox();
  // The text shows a hundred times the stored amount, so 0.35 reads "35".
  level->Set_get_money_count(0.35f);
  // The total goes in before the deaths so that the share is taken of four: one dead leaves 3 / 4,
  // which is " 75%" and a fill of 0.75.
  level->level_enemy_count_total = 4;
  level->Setenemy_count_death(1);
  EXPECT_EQ(hud.text_gold_count->GetText(), "1.5K");
  EXPECT_EQ(hud.text_box_count->GetText(), "1");
  EXPECT_TRUE(Visible(&hud.text_money_count->GetGameObject()));
  EXPECT_EQ(hud.text_money_count->GetText(), "35") << "whole event points";
  EXPECT_EQ(hud.text_enemy_count->GetText(), Left(" 75%"));
  EXPECT_FLOAT_EQ(hud.prograssBar->FillAmount(), 0.75f);

  // No new level is entered here, so showing the screen again must by itself put the counters
  // back.
  ShowFor(6);
  EXPECT_EQ(hud.text_gold_count->GetText(), "0");
  EXPECT_EQ(hud.text_box_count->GetText(), "0");
  EXPECT_FALSE(Visible(&hud.text_money_count->GetGameObject()));
  // Without a level entered the text is expected with no blank before the number, unlike the "
  // 100%" after Play.
  EXPECT_EQ(hud.text_enemy_count->GetText(), Left("100%"));
}

TEST_F(GameScreen, BadgesShowOnlyLevelsOfTheTableAndTheBoxMarkerStandsOnTheLevelThatEarnsIt) {
  // Read from the table so that the last case follows its length. This relies on the levels being
  // numbered from 1 without gaps.
  const int32_t rows = static_cast<int32_t>(ConfigLoadManager::levelConfig().dict().size());
  enum class Marker { None, Current, Next };
  struct Case {
    int32_t level;
    bool last;
    bool next;
    Marker marker;
  };
  // The box belongs to every fiftieth level: at 49 the marker stands on the next badge, at 50 on
  // the current one, and at 51 it is gone. The last row has no next badge, so its marker can only
  // be on the current one; with 120 rows, 120 % 50 is 20 and there is none.
  const Case cases[] = {
      {1, false, true, Marker::None}, {2, true, true, Marker::None},
      {49, true, true, Marker::Next}, {50, true, true, Marker::Current},
      {51, true, true, Marker::None}, {rows, true, false, rows % 50 == 0 ? Marker::Current : Marker::None}};
  for (const Case& c : cases) {
    const View_game& hud = ShowFor(c.level);
    // The numbers are checked even where the badge is hidden: at level 1 the previous one still
    // reads "0".
    EXPECT_EQ(hud.text_level_current->GetText(), std::to_string(c.level));
    EXPECT_EQ(hud.text_level_last->GetText(), std::to_string(c.level - 1));
    EXPECT_EQ(hud.text_level_next->GetText(), std::to_string(c.level + 1));
    EXPECT_TRUE(BadgeShown(hud.text_level_current.Get())) << c.level;
    EXPECT_EQ(BadgeShown(hud.text_level_last.Get()), c.last) << c.level;
    EXPECT_EQ(BadgeShown(hud.text_level_next.Get()), c.next) << c.level;
    EXPECT_EQ(hud.levelTag->tags[0]->shownLevel(), c.level - 1) << "the strip shows the same row";
    EXPECT_EQ(Visible(hud.boxTag.Get()), c.marker != Marker::None) << c.level;
    // Without a marker there is no badge to compare it with.
    if (c.marker == Marker::None) continue;
    const engine::Text& on = *(c.marker == Marker::Current ? hud.text_level_current : hud.text_level_next);
    EXPECT_NEAR(Middle(*hud.boxTag).x, Middle(on.GetGameObject()).x, 0.5f) << c.level;
  }
}

// Uses Enter rather than Play so that the unlock count, 1, and the played level, 10, differ. A
// screen that read the unlock count would show 1 here.
TEST_F(GameScreen, ALevelEnteredByNumberShowsThatLevelNotTheUnlockedOne) {
  Data().UNLOCK_LEVEL_COUNT = 1;  // a new save
  Enter(10);                      // as --level 10 does
  const View_game& hud = *ui->view_game;
  EXPECT_EQ(hud.text_level_current->GetText(), "10");
  EXPECT_EQ(hud.text_level_last->GetText(), "9");
  EXPECT_EQ(hud.text_level_next->GetText(), "11");
  EXPECT_EQ(hud.levelTag->tags[0]->shownLevel(), 9);
}

TEST_F(GameScreen, TheCountersAndTheStripLieInTheBandTheShipIsKeptOutOf) {
  const View_game& hud = ShowFor(5);
  for (const char* widget :
       {"icon_gold", "text_gold_count", "icon_box", "text_box_count", "bt_set", "levelRow", "text_enemy_count"}) {
    const engine::GameObject* const found = Find(&hud, widget);
    ASSERT_NE(found, nullptr) << widget;
    // Canvas y grows upwards, so min.y is the lower edge. If that edge is inside the band at the
    // top, no part of the widget hangs below it.
    EXPECT_GE(engine::RectTransform::PlacementOf(*found).rect.min.y,
              engine::Canvas::kReferenceHeight - PlayArea::kHudBand)
        << widget;
  }
}

TEST_F(GameScreen, APromptShowsByTheLevelsTypeAndEveryPromptVanishesThreeSecondsLater) {
  View_game& hud = ShowFor(5);
  engine::GameObject* const wave = &hud.text_prompt_wave->GetTransform().Parent()->GetGameObject();
  engine::GameObject* const boss = &hud.text_prompt_boss->GetTransform().Parent()->GetGameObject();
  struct Case {
    int32_t type;
    bool isBoss;
    bool wave, boss, gold, smallBoss;
  };
  // The row's type picks the prompt and isBoss only the words: type 2 with isBoss shows the wave
  // prompt with the boss text, and type 1 shows the gold prompt either way. Type 7 shows none of
  // the four.
  const Case cases[] = {{0, false, true, false, false, false}, {2, true, true, false, false, false},
                        {1, true, false, false, true, false},  {1, false, false, false, true, false},
                        {3, true, false, true, false, false},  {4, false, false, false, false, true},
                        {7, true, false, false, false, false}};
  for (const Case& c : cases) {
    LevelConfig row;
    row.type = c.type;
    // ShowPrompt takes the type from the level's row, so the row has to be in place first.
    level->SetlevelConfig(row);
    hud.ShowPrompt(c.isBoss);
    EXPECT_EQ(Visible(wave), c.wave) << c.type;
    EXPECT_EQ(Visible(boss), c.boss) << c.type;
    EXPECT_EQ(Visible(hud.bossWarning.Get()), c.boss) << c.type;
    EXPECT_EQ(Visible(hud.objprompt_gold.Get()), c.gold) << c.type;
    EXPECT_EQ(Visible(hud.objPrompt_smallBoss.Get()), c.smallBoss) << c.type;
    const std::string said = GetString(c.isBoss ? View_game::kBossText : View_game::kWaveText);
    if (c.wave) {
      EXPECT_EQ(hud.text_prompt_wave->GetText(), said);
    }
    if (c.boss) {
      EXPECT_EQ(hud.text_prompt_boss->GetText(), said);
    }
    // Just past the three seconds. It also clears the screen for the next case, whose hidden
    // prompts would otherwise be confused with leftovers.
    Step(3.05);
    for (const engine::GameObject* prompt : {wave, boss, hud.objprompt_gold.Get(), hud.objPrompt_smallBoss.Get()}) {
      EXPECT_FALSE(Visible(prompt)) << c.type;
    }
  }
}

TEST_F(GameScreen, TheBossWarningCoversTheWholePromptArea) {
  const View_game& hud = ShowFor(5);
  // The text's parent is the boss prompt and its grandparent the whole area. The warning has the
  // same parent as the text, so it goes on and off with that prompt.
  const engine::GameObject& area = hud.text_prompt_boss->GetTransform().Parent()->Parent()->GetGameObject();
  EXPECT_EQ(hud.bossWarning->GetTransform().Parent(), hud.text_prompt_boss->GetTransform().Parent());
  const engine::Rect covered = engine::RectTransform::PlacementOf(*hud.bossWarning).rect;
  const engine::Rect whole = engine::RectTransform::PlacementOf(area).rect;
  EXPECT_NEAR(covered.min.x, whole.min.x, 0.01f);
  EXPECT_NEAR(covered.min.y, whole.min.y, 0.01f);
  EXPECT_NEAR(covered.max.x, whole.max.x, 0.01f);
  EXPECT_NEAR(covered.max.y, whole.max.y, 0.01f);
}

TEST_F(GameScreen, ASecondPromptWithinThreeSecondsStaysItsFullTime) {
  View_game& hud = ShowFor(5);
  LevelConfig row;
  row.type = 1;
  level->SetlevelConfig(row);
  hud.ShowPrompt(false);
  Step(2.0);
  hud.ShowPrompt(false);
  // Four seconds after the first prompt and two after the second: a hide left over from the first
  // would have struck at three. The second is due to go at five, and the last check comes at 5.1.
  Step(2.0);
  EXPECT_TRUE(Visible(hud.objprompt_gold.Get())) << "the first prompt's hide must not cut the second short";
  Step(1.1);
  EXPECT_FALSE(Visible(hud.objprompt_gold.Get()));
}

TEST_F(GameScreen, PowerUpsTakeTheFirstFreeSlotsAndARepeatOnlyRefillsItsBar) {
  ShowFor(5);
  View_buffTimer& list = *View_buffTimer::Instance();
  PropManager& props = *PropManager::Instance();
  // The bars are indexed by the enum's value, so the order of buffBar has to match PropType.
  const auto bar = [&list](PropType type) -> engine::GameObject& {
    return list.buffBar[static_cast<size_t>(type)]->GetGameObject();
  };
  // A bar is hung under the slot it occupies, so its parent tells the slot and a slot without
  // children is free.
  const auto slotOf = [&](PropType type) { return bar(type).GetTransform().Parent(); };
  const auto fill = [&](PropType type) { return bar(type).GetComponent<engine::UiImage>()->FillAmount(); };

  props.GetProp(PropType::HuoLi_QiangHua);
  props.GetProp(PropType::DianShiChengJin);
  EXPECT_EQ(slotOf(PropType::HuoLi_QiangHua), &list.pos[0]->GetTransform());
  EXPECT_EQ(slotOf(PropType::DianShiChengJin), &list.pos[1]->GetTransform());
  EXPECT_TRUE(Visible(&bar(PropType::HuoLi_QiangHua)));
  EXPECT_TRUE(Visible(&bar(PropType::DianShiChengJin)));

  Step(4.0);
  EXPECT_LT(fill(PropType::HuoLi_QiangHua), 0.7f);
  // The repeat comes while the bar still runs: it must keep slot 0, and its fill is exactly 1
  // because no time passes before the check.
  props.GetProp(PropType::HuoLi_QiangHua);
  EXPECT_EQ(slotOf(PropType::HuoLi_QiangHua), &list.pos[0]->GetTransform());
  EXPECT_EQ(fill(PropType::HuoLi_QiangHua), 1.0f);

  // By now 10.5 seconds have passed for the second bar but only 6.5 since the first was refilled.
  // The first still holds slot 0, which makes slot 1 the first free one for the next power-up.
  Step(6.5);  // the second bar has run empty and freed its slot
  EXPECT_FALSE(Visible(&bar(PropType::DianShiChengJin)));
  EXPECT_EQ(list.pos[1]->GetTransform().ChildCount(), 0);
  props.GetProp(PropType::EnemyBodyx2);
  EXPECT_EQ(slotOf(PropType::EnemyBodyx2), &list.pos[1]->GetTransform());

  ShowFor(6);  // a new level: every bar out of its slot
  for (const engine::Ref<engine::GameObject>& slot : list.pos) EXPECT_EQ(slot->GetTransform().ChildCount(), 0);
}

TEST_F(GameScreen, SettingsPausesOnlyDuringALevel) {
  ShowFor(5);
  Tap(ui->view_game.Get(), "bt_set");
  EXPECT_FALSE(ui->view_set->IsShown()) << "no level is being played";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

  // The same tap on the same screen now has a level to pause, and the clock stops.
  Play(5);
  Tap(ui->view_game.Get(), "bt_set");
  EXPECT_TRUE(ui->view_set->IsShown());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(GameScreen, OnlyTheSettingsButtonCatchesTheFinger) {
  // The in-game screen and the slow-motion overlay above it, with everything on.
  View_game& hud = ShowFor(50);
  ui->view_gameBlack->Show();
  LevelConfig row;
  // Type 3 raises the boss prompt with its warning over the whole prompt area, and level 50 adds
  // the box marker, so these could catch a finger too.
  row.type = 3;
  level->SetlevelConfig(row);
  hud.ShowPrompt(true);
  PropManager::Instance()->GetProp(PropType::HuoLi_QiangHua);
  level->Set_get_money_count(1.0f);
  for (float x = 10.0f; x < engine::Canvas::kReferenceWidth; x += 40.0f) {
    for (float y = 10.0f; y < engine::Canvas::kReferenceHeight; y += 40.0f) {
      engine::GameObject* const hit = UiAt({x, y});
      // The message is built only when the check fails, and then hit is not null, so reading its
      // name is fine.
      EXPECT_TRUE(hit == nullptr || hit == hud.bt_set.Get()) << hit->Name() << " at " << x << "," << y;
    }
  }
  // The grid also passes if nothing catches the finger at all, so the button is checked by itself.
  EXPECT_EQ(UiAt(Middle(*hud.bt_set)), hud.bt_set.Get());
}

TEST_F(GameScreen, LiftingTheFingerSlowsTheClockAndATouchRestoresIt) {
  Play(5);
  // The point has to be clear of the settings button, or the touch would go to the button.
  const engine::Vector2 field{540.0f, 700.0f};
  FingerAt(field, true);
  // The slow motion answers to a lift, so a press has to come before it.
  FingerAt(field, false);
  EXPECT_TRUE(ui->view_gameBlack->IsShown());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.15f);
  FingerAt(field, true);
  EXPECT_FALSE(ui->view_gameBlack->IsShown());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game::ui_test
