// The columns of the ship's upgrade table.
#include "game/data/PlayerConfig.h"

namespace game {

const ConfigColumns<PlayerConfig>& PlayerConfig::Columns() {
  static const ConfigColumns<PlayerConfig> columns = {
      {"id", &PlayerConfig::id},
      {"shotSpeed", &PlayerConfig::shotSpeed, ConfigRange{0.01, 1000}},  // ticks 1 / shotSpeed s apart
      {"bulletCount", &PlayerConfig::bulletCount},
      {"shotPrice", &PlayerConfig::shotPrice, true},
      {"atk", &PlayerConfig::atk, true},
      {"atkPrice", &PlayerConfig::atkPrice, true},
  };
  return columns;
}

}  // namespace game
