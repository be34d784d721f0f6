// The columns of the level table.
#include "game/data/LevelConfig.h"

namespace game {

// Pairs each level table column name with its member and gives id, type, Number and Probability a
// ConfigRange. The list is built once and shared; the range of type ends at 4, so a further kind
// needs it widened.
const ConfigColumns<LevelConfig>& LevelConfig::Columns() {
  static const ConfigColumns<LevelConfig> columns = {
      {"id", &LevelConfig::id, ConfigRange{1, 100000}},
      {"type", &LevelConfig::type, ConfigRange{0, 4}},
      {"map_id", &LevelConfig::map_id},
      {"blood_low", &LevelConfig::blood_low, true},
      {"blood_high", &LevelConfig::blood_high, true},
      {"foeid", &LevelConfig::foeid},
      {"bossid", &LevelConfig::bossid},
      {"blood_total", &LevelConfig::blood_total, true},
      {"Number", &LevelConfig::Number, ConfigRange{1, 1000}},
      {"Probability", &LevelConfig::Probability, ConfigRange{0, 100}},
  };
  return columns;
}

}  // namespace game
