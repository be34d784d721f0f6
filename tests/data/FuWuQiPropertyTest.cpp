// The weapon constructor: defaults, and the frost weapon's firepower property swapped for one it lacks.
#include "game/data/FuWuQiProperty.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Builds weapons with and without arguments and checks the default levels and price, and the
// property list that the constructor may change.
TEST(FuWuQiProperty, EmptyConstructorSetsTheDefaults) {
  const FuWuQiProperty weapon;

  EXPECT_EQ(weapon.PROPERTY_TYPE, 0);
  EXPECT_EQ(weapon.PROPERTY_ATK_LV, 1);
  EXPECT_EQ(weapon.PROPERTY_STRENGTH_LV, 1);
  EXPECT_EQ(weapon.PROPERTY_COST_LV, 1);
  EXPECT_EQ(weapon.PROPERTY_EARNINGS_LV, 1);
  EXPECT_EQ(weapon.PROPERTY_SELL_PRICE, 500);
  EXPECT_TRUE(weapon.hasProperty.empty());
}

TEST(FuWuQiProperty, FrostWeaponTradesFirepowerForTheHighestKindItLacks) {
  struct Case {
    int32_t type;
    std::vector<int32_t> given, kept;
  };
  // Only type 7 changes, and only its first 0, which becomes the highest of 1 to 3 not in the
  // list: {2, 0, 3} gives 1, {0, 0} gives {3, 0}. With all four present nothing is left to swap
  // in.
  const Case cases[] = {
      {7, {0, 1}, {3, 1}},
      {7, {0}, {3}},
      {7, {1, 2}, {1, 2}},
      {3, {0}, {0}},
      {7, {2, 0, 3}, {2, 1, 3}},
      {7, {0, 0}, {3, 0}},
      {7, {0, 1, 2, 3}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    const FuWuQiProperty weapon(c.type, c.given);
    EXPECT_EQ(weapon.hasProperty, c.kept) << "type " << c.type;
    EXPECT_EQ(weapon.PROPERTY_TYPE, c.type);
    EXPECT_EQ(weapon.PROPERTY_SELL_PRICE, 500);
  }
}

}  // namespace
}  // namespace game
