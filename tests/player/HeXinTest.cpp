// Cores: the bonuses of each equipped core, the next fragment to give, the fragment pictures, and the
// core displays on the ship with their hit colour animation.
#include "tests/player/ShipWorld.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/HeXin.h"

#include <vector>

namespace game::ship_test {
namespace {

// Puts a core id into the game data and then asks the static HeXinMgr functions and the displays
// on the ship what they make of it. The bonus functions take no core argument, so Equip has to run
// before them. The display tests read the result back from the active flags, animators and sprite
// colours of the objects under each display.
class HeXinTest : public ShipWorld {
 public:
  // Going through the setter matters: the display test expects both displays to have changed right
  // after this call, with no frame in between.
  void Equip(int32_t core) { data->gameData.SetHEXIN_ID(core); }
  // The core ids a display shows.
  static std::vector<int32_t> Shown(const HeXin& display) {
    // An object's index in objs is its core id, so the list comes out in ascending order; an empty
    // list means that no core is shown.
    std::vector<int32_t> shown;
    for (size_t i = 0; i < display.objs.size(); ++i) {
      if (display.objs[i]->ActiveSelf()) shown.push_back(static_cast<int32_t>(i));
    }
    return shown;
  }
  // The caller has to pass an index that exists in objs, as neither the index nor the component is
  // checked.
  static engine::Animator& AnimatorOf(const HeXin& display, int32_t core) {
    return *display.objs[static_cast<size_t>(core)]->GetComponent<engine::Animator>();
  }
};

TEST_F(HeXinTest, EachCoreGivesItsBonuses) {
  struct Case {
    int32_t core;
    int32_t gold;
    float range;
    int32_t revives;
    float enemySpeed;
    bool attack;
  };
  // Core 6 joins the bonuses of cores 1 to 4: 3 gold, 0.2 range, one revive, enemy speed 0.7 and
  // the attack rolls. Core 5 gives the same neutral values as core 0.
  const Case cases[] = {
      {0, 0, 0.0f, 0, 1.0f, false}, {1, 3, 0.0f, 0, 1.0f, false}, {2, 0, 0.2f, 0, 1.0f, false},
      {3, 0, 0.0f, 0, 1.0f, true},  {4, 0, 0.0f, 1, 0.7f, false}, {5, 0, 0.0f, 0, 1.0f, false},
      {6, 3, 0.2f, 1, 0.7f, true},
  };
  constexpr int kRolls = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.core);
    Equip(c.core);
    EXPECT_EQ(HeXinMgr::GoldAdd(), c.gold);
    EXPECT_FLOAT_EQ(HeXinMgr::RangeAdd(), c.range);
    EXPECT_EQ(HeXinMgr::ReviveAdd(), c.revives);
    EXPECT_FLOAT_EQ(HeXinMgr::EnemySpeedAdd(), c.enemySpeed);
    int bonuses = 0;
    for (int i = 0; i < kRolls; ++i) {
      const int32_t bonus = HeXinMgr::ATKAdd();
      ASSERT_TRUE(bonus == 0 || bonus == 50);
      bonuses += bonus > 0;
    }
    // With a true share of 0.2, 2000 rolls scatter by about 0.009, so a margin of 0.03 leaves over
    // three standard deviations for chance.
    EXPECT_NEAR(bonuses / double(kRolls), c.attack ? 0.2 : 0.0, 0.03);
  }
}

TEST_F(HeXinTest, TheNextFragmentIsTheLowestCoreNotOwnedAndNoneOnceAllAre) {
  struct Case {
    std::vector<int32_t> owned;
    int32_t next;
  };
  // With 0, 1 and 3 owned the lowest gap is 2. Owning 0 to 5 already counts as complete and gives
  // 0, so core 6 plays no part, and the reversed list shows that the order of the pool does not
  // matter.
  const Case cases[] = {{{0, 1, 3}, 2}, {{0}, 1}, {{0, 1, 2, 3, 4, 5}, 0}, {{5, 4, 3, 2, 1, 0, 6}, 0}};
  for (const Case& c : cases) {
    data->gameData.HEXIN_POOL = c.owned;
    EXPECT_EQ(HeXinMgr::RandomHeXinChip(), c.next);
  }
}

TEST_F(HeXinTest, OnlyTheCoresWithFragmentsHaveAPicture) {
  EXPECT_EQ(HeXinMgr::GetChipImage(0), "");
  EXPECT_EQ(HeXinMgr::GetChipImage(1), "jinbi_piece");
  EXPECT_EQ(HeXinMgr::GetChipImage(5), "huang_piece");
  EXPECT_EQ(HeXinMgr::GetChipImage(6), "");
  // Ids outside the table, negative or too large, have to be answered without reading past its
  // ends.
  EXPECT_EQ(HeXinMgr::GetChipImage(-1), "");
  EXPECT_EQ(HeXinMgr::HeXin_tip(7), "");
}

TEST_F(HeXinTest, TheShipShowsTheEquippedCoreAndTintsItWhileHit) {
  EXPECT_EQ(Shown(*ship->mHeXin), std::vector<int32_t>{0});
  Equip(4);
  EXPECT_EQ(Shown(*ship->mHeXin), std::vector<int32_t>{4});
  EXPECT_EQ(Shown(*ship->mHeXin_mainWuQi), std::vector<int32_t>{4});

  engine::Animator& tint = AnimatorOf(*ship->mHeXin, 4);
  engine::SpriteRenderer& picture = *ship->mHeXin->objs[4]->GetComponent<engine::SpriteRenderer>();
  // A hit switches on the animator of the core that is equipped now and hides sanJiao_alive; the
  // end of the hit has to undo both.
  ship->SetHitAnimation(true);
  EXPECT_TRUE(tint.Enabled());
  EXPECT_FALSE(ship->sanJiao_alive->ActiveSelf());
  // Tints the picture by hand, so the white expected below can only come from the end of the hit
  // restoring it.
  picture.SetColor({1.0f, 0.2f, 0.2f, 0.5f});
  ship->SetHitAnimation(false);
  EXPECT_FALSE(tint.Enabled());
  EXPECT_EQ(picture.GetColor(), engine::Color::White());
  EXPECT_TRUE(ship->sanJiao_alive->ActiveSelf());
}

TEST_F(HeXinTest, ACoreOutsideTheDisplayHidesThemAllAndItsAnimationIsIgnored) {
  // hexin_count is one past the last core id that the loop below visits. It goes straight to the
  // display, so the game data keeps its own core.
  ship->mHeXin->SetHeXin(HeXinMgr::hexin_count);
  EXPECT_TRUE(Shown(*ship->mHeXin).empty());
  ship->mHeXin->ColorAnimation(true);
  for (int32_t core = 0; core < HeXinMgr::hexin_count; ++core) EXPECT_FALSE(AnimatorOf(*ship->mHeXin, core).Enabled());
}

}  // namespace
}  // namespace game::ship_test
