// What a reward over time pays (idle income, a lottery sector, a login day) and its crediting.
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/FuWuQiProperty.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace game {

class DateTime;
class GameData;

struct TimeReward {
  BigInteger gold;
  int32_t boxes = 0;
  std::optional<FuWuQiProperty> weapon;

  static TimeReward Gold(BigInteger p_gold) { return {std::move(p_gold), 0, std::nullopt}; }
  static TimeReward Boxes(int32_t p_boxes) { return {0, p_boxes, std::nullopt}; }
  static TimeReward Weapon(std::optional<FuWuQiProperty> p_weapon) { return {0, 0, std::move(p_weapon)}; }

  bool IsEmpty() const { return gold.Sign() <= 0 && boxes <= 0 && !weapon; }
};

// Adds the reward to the record: gold and boxes through their properties (their events fire), a
// weapon to the inventory, marked new. Nothing is saved here.
void Credit(GameData& data, const TimeReward& reward);

// The calendar day of `now` is after that of `stored`. A stored day in the future (the clock was
// moved back) counts as today, so moving the clock back and forth never makes a new day.
bool IsLaterDay(const DateTime& stored, const DateTime& now);

}  // namespace game
