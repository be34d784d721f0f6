// One owned auxiliary weapon: its type, its property levels, its sell price and which properties it has.
#pragma once

#include "game/core/BigInteger.h"

#include <cstdint>
#include <vector>

namespace game {

class FuWuQiProperty {
 public:
  // Property kinds, the values of `hasProperty`.
  static constexpr int32_t kFirepower = 0, kStrength = 1, kGoldValue = 2, kIncome = 3;
  // The weapon type without firepower.
  static constexpr int32_t kTypeWithoutFirepower = 7;

  FuWuQiProperty() = default;
  // For the type without firepower, a firepower property becomes the highest kind it lacks.
  FuWuQiProperty(int32_t p_type, std::vector<int32_t> p_hasProperty);

  int32_t PROPERTY_TYPE = 0;  // WuQiType 0 to 9
  int32_t PROPERTY_ATK_LV = 1;
  int32_t PROPERTY_STRENGTH_LV = 1;
  int32_t PROPERTY_COST_LV = 1;
  int32_t PROPERTY_EARNINGS_LV = 1;
  BigInteger PROPERTY_SELL_PRICE = 500;
  // In display order; empty means none (the saved record then has no element for it).
  std::vector<int32_t> hasProperty;

  bool operator==(const FuWuQiProperty&) const = default;
};

}  // namespace game
