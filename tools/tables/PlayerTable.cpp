// One row per upgrade level: attack and rate of fire, and the price of the step to the next level.
#include "tools/tables/PlayerTable.h"

#include "tools/tables/Balance.h"

#include <fmt/core.h>

namespace tools {

TableWriter PlayerTable::Build() {
  TableWriter table("PlayerConfig");
  Rising attack, attackPrice, shotPrice;
  for (int level = 1; level <= Balance::kShipLevels; ++level) {
    table.Add({{"id", fmt::format("{}", level)},
               {"shotSpeed", fmt::format("{:.2f}", Balance::ShotSpeed(level))},
               {"bulletCount", "1"},
               {"shotPrice", shotPrice.Next(Balance::ShotPrice(level)).ToString()},
               {"atk", attack.Next(Balance::ShipAttack(level)).ToString()},
               {"atkPrice", attackPrice.Next(Balance::AttackPrice(level)).ToString()}});
  }
  return table;
}

}  // namespace tools
