// Making a loaded record safe to play: the start-up fills of missing parts and the repairs of values
// that would crash the game or corrupt play. Each repair logs one line; sound data is kept.
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/FuWuQiProperty.h"

#include <cstddef>
#include <cstdint>

namespace game {

class GameData;

class GameDataRepair {
 public:
  static constexpr int32_t kCoreCount = 7;  // core ids 0 to 6
  static constexpr size_t kChipSlots = 20;
  static constexpr size_t kTeachSlots = 4;  // levels 1 to 3 index it
  static constexpr size_t kTeachMax = 8;
  static constexpr int32_t kWeaponTypes = 10;
  static constexpr int32_t kLoginDays = 7;
  // Far beyond what play can give (a weapon per box); a longer list comes from a damaged file.
  static constexpr size_t kMaxWeapons = 2000;
  // The largest balance (gold, tickets, diamonds, a sell price) a save may hold: 10^60, far above
  // anything the tables pay (their values stay below 10^40). A larger one is clamped at load.
  static constexpr int kMaxBalanceDigits = 61;
  static const BigInteger& MaxBalance();

  // The fills of a new or loaded record (first weapon, chip list, gift-card code, core 0) and the
  // repairs that need no tables. Nothing is saved here; the next save keeps the result. Returns the
  // number of repairs (the fills of missing parts are not repairs).
  static int AfterLoad(GameData& data);
  // Levels within the tables' rows, and a day-7 weapon for a login cycle past day one; the number of repairs.
  static int AgainstTables(GameData& data);
  // The seventh-day weapon: a type by the limit table's weights, three different property kinds.
  static FuWuQiProperty DrawDay7Weapon();
};

}  // namespace game
