// The level badges and the strip: which levels show, their marks, and the move-on after a win.
#include "engine/ui/Text.h"
#include "game/level/LevelTag.h"
#include "game/ui/ViewLevelTag.h"
#include "tests/ui/ScreenWorld.h"

namespace game::ui_test {
namespace {

// Checks single badges and a whole strip built for the test, apart from the one on the in-game
// screen. Each test sets levels through SetTag, reads them back through Shown or the badges
// themselves, and lets Step run the slide after a win. One strip serves a whole test, so each
// SetTag also has to undo what the one before left behind.
class LevelStrip : public ScreenWorld {
 public:
  // The fixture keeps only a reference: the strip's object hangs under the ui object in the
  // engine's scene. Both belong to the base class, so they are ready before this runs.
  LevelStrip() : strip(ViewLevelTag::Create(engine_.GetScene().CreateObject("strip", &ui->GetGameObject()))) {}
  // Covers the first four badges. The fifth is checked separately, by whether it is active.
  std::array<int32_t, 4> Shown() const {
    return {strip.tags[0]->shownLevel(), strip.tags[1]->shownLevel(), strip.tags[2]->shownLevel(),
            strip.tags[3]->shownLevel()};
  }
  ViewLevelTag& strip;
};

TEST_F(LevelStrip, ABadgeShowsLevelsOneToTheLastRowWithTheMarkOfTheirKind) {
  const int32_t rows = static_cast<int32_t>(ConfigLoadManager::levelConfig().dict().size());
  LevelTag& badge = *strip.tags[1];
  // Zero, a negative number and one past the last row are the edges. The badge is off after them,
  // so the next SetTag also has to switch it on again.
  for (const int32_t hidden : {0, -3, rows + 1}) {
    badge.SetTag(hidden);
    EXPECT_FALSE(badge.GetGameObject().ActiveSelf()) << hidden;
  }
  badge.SetTag(rows);
  EXPECT_TRUE(badge.GetGameObject().ActiveSelf()) << "the last level has its badge";
  // Pointers to members let one table serve both to pick a level by type and to check the other
  // marks of the same badge.
  const std::pair<int32_t, engine::Ref<engine::GameObject> LevelTag::*> marks[] = {{0, &LevelTag::tag_normal},
                                                                                   {1, &LevelTag::tag_gold},
                                                                                   {2, &LevelTag::tag_special},
                                                                                   {3, &LevelTag::tag_smallBoss},
                                                                                   {4, &LevelTag::tag_boss}};
  for (const auto& [type, mark] : marks) {
    const auto row =
        std::find_if(ConfigLoadManager::levelConfig().dict().begin(), ConfigLoadManager::levelConfig().dict().end(),
                     [type = type](const auto& entry) { return entry.second.type == type && entry.first < 60; });
    // Stops the test if no level under 60 has this type, before the end iterator would be read.
    ASSERT_NE(row, ConfigLoadManager::levelConfig().dict().end()) << type;
    badge.SetTag(row->first);
    EXPECT_TRUE(badge.GetGameObject().ActiveSelf());
    EXPECT_EQ(badge.textLevel->GetText(), std::to_string(row->first));
    // Exactly the mark of the row's type may be on, so a mark left from the type before fails
    // here.
    for (const auto& [other, otherMark] : marks) EXPECT_EQ((badge.*otherMark)->ActiveSelf(), other == type) << type;
  }
}

TEST_F(LevelStrip, AWinShowsTheWonLevelInTheCentreThenSlidesOnePlaceWithTheStamp) {
  strip.SetTag(1, false);
  EXPECT_EQ(Shown()[0], 0) << "level 0 has no badge";
  EXPECT_EQ(Shown()[1], 1);
  EXPECT_FALSE(strip.tags[3]->GetGameObject().ActiveSelf()) << "the badges beyond the row show nothing yet";
  EXPECT_FALSE(strip.tags[4]->GetGameObject().ActiveSelf());
  // The places are noted while the strip is at rest, because the slide moves the badges
  // themselves.
  const engine::Vector3 centre = strip.tags[1]->GetTransform().LocalPosition();
  const engine::Vector3 previous = strip.tags[0]->GetTransform().LocalPosition();

  // Level 8 is the new level, so the won level 7 starts in the centre on tags[1], between 6 and 8,
  // and 9 waits beyond the row.
  strip.SetTag(8, true);
  EXPECT_EQ(Shown(), (std::array<int32_t, 4>{6, 7, 8, 9}));
  EXPECT_FALSE(strip.level_X->ActiveSelf());
  // The stamp comes between the start and 0.6 seconds. The two seconds that follow let the slide
  // finish before the places are compared.
  Step(0.6);
  EXPECT_TRUE(strip.level_X->ActiveSelf());
  Step(2.0);
  EXPECT_EQ(strip.tags[1]->GetTransform().LocalPosition(), previous) << "the won level takes the previous place";
  EXPECT_EQ(strip.tags[2]->GetTransform().LocalPosition(), centre) << "the new level takes the centre";
  EXPECT_EQ(strip.tags[2]->GetTransform().LocalScale(), strip._levelScale_max);

  strip.SetTag(9, false);  // shown again: every badge back in its place
  EXPECT_EQ(strip.tags[1]->GetTransform().LocalPosition(), centre);
  EXPECT_EQ(Shown()[1], 9);
  EXPECT_FALSE(strip.tags[3]->GetGameObject().ActiveSelf()) << "no level left waiting from the slide";
  EXPECT_FALSE(strip.level_X->ActiveSelf());
}

}  // namespace
}  // namespace game::ui_test
