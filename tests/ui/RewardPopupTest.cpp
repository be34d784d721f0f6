// The reward pop-up: what each kind of reward shows, and a weapon box that must open before a tap closes it.
#include "engine/ui/Text.h"
#include "game/data/FuWuQiProperty.h"
#include "game/ui/View_getWuQi.h"
#include "tests/ui/ScreenWorld.h"

#include <fmt/format.h>

#include <functional>

namespace game::ui_test {
namespace {

// Fills the reward pop-up through its setters, looks at the amount and the visible parts, and
// closes it with a tap. Each setter also shows the pop-up, and all tests reach the same instance
// through Instance(), so one reward may follow another on it. Taps count only after the pop-in,
// and for a weapon box only once the weapon is out.
class RewardPopup : public ScreenWorld {
 public:
  RewardPopup() { ClearTheStart(); }
  View_getWuQi& Popup() { return *View_getWuQi::Instance(); }
  bool Shows(std::string_view widget) { return Visible(Find(&Popup(), widget)); }
  // Past the pop-in, so that a tap counts.
  void TapAfterPopIn() {
    Step(View_getWuQi::kPopInSeconds + 0.05);
    Tap(&Popup().GetGameObject());
  }
};

TEST_F(RewardPopup, EachKindOfGoodsShowsItsAmountAndTheStarMarkOnlyForAThreeStarBox) {
  struct Case {
    const char* name;
    std::function<void(View_getWuQi&)> set;
    const char* shown;
    bool star;
  };
  // Gold uses the short form, so 1500 reads x1.5K, while the other amounts are plain numbers. The
  // 2 given to Set_Chip is no amount: the fragment still shows x1.
  const Case cases[] = {
      {"gold", [](View_getWuQi& p) { p.Set_gold(BigInteger(1500)); }, "x1.5K", false},
      {"event points", [](View_getWuQi& p) { p.Set_money(33); }, "x33", false},
      {"two boxes", [](View_getWuQi& p) { p.Set_box(2, false); }, "x2", false},
      {"a three-star box", [](View_getWuQi& p) { p.Set_box(1, true); }, "x1", true},
      {"a fragment", [](View_getWuQi& p) { p.Set_Chip(2); }, "x1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(Popup());
    ASSERT_TRUE(Popup().IsShown());
    EXPECT_EQ(Popup().count_goods->GetText(), c.shown);
    EXPECT_EQ(Shows("obj_star"), c.star);
    EXPECT_FALSE(Shows("obj_wuQi"));
    TapAfterPopIn();
    EXPECT_FALSE(Popup().IsShown()) << "a tap closes it once the goods show";
  }
}

TEST_F(RewardPopup, AWeaponShowsExactlyTheStarMarkOfItsPropertyCount) {
  struct Case {
    std::vector<int32_t> properties;
    int mark;
  };
  // The mark follows the number of properties, not their values: one gives mark 0, two give 1 and
  // three give 2.
  const Case cases[] = {{{0}, 0}, {{0, 2}, 1}, {{1, 0, 3}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    Popup().Set_fuWuQi(FuWuQiProperty(3, c.properties));
    EXPECT_TRUE(Shows("obj_wuQi"));
    // Checking all three marks also catches one left visible by the weapon before.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shows(fmt::format("stars{}", i)), i == c.mark);
    TapAfterPopIn();
    EXPECT_FALSE(Popup().IsShown());
  }
}

TEST_F(RewardPopup, AWeaponBoxIgnoresTapsUntilItsWeaponShows) {
  // Set plays the box first, unlike Set_fuWuQi above, which shows the weapon at once.
  Popup().Set(FuWuQiProperty(5, {0, 1, 2}));
  EXPECT_TRUE(Shows("obj_box"));
  EXPECT_FALSE(Shows("obj_wuQi"));
  Step(0.9);
  EXPECT_TRUE(Shows("objEffect")) << "the burst follows the shaking";
  Tap(&Popup().GetGameObject());
  EXPECT_TRUE(Popup().IsShown()) << "a tap while the box opens does nothing";
  // Shaking and burst together, less the 0.9 seconds already passed, plus a small margin to land
  // just after the weapon appears.
  Step(View_getWuQi::kBoxShakeSeconds + View_getWuQi::kBoxBurstSeconds - 0.9 + 0.05);
  EXPECT_FALSE(Shows("obj_box"));
  EXPECT_TRUE(Shows("obj_wuQi"));
  EXPECT_TRUE(Shows("stars2"));
  Tap(&Popup().GetGameObject());
  EXPECT_FALSE(Popup().IsShown());

  // A weapon was the last thing shown, so this proves that a new reward clears what the former one
  // left.
  Popup().Set_box(1, false);
  EXPECT_FALSE(Shows("obj_wuQi")) << "shown again, the pop-up starts empty";
}

}  // namespace
}  // namespace game::ui_test
