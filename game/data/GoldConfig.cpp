// The columns of the gold table.
#include "game/data/GoldConfig.h"

namespace game {

// Pairs each gold table column name with the member that receives it, in a list built on the first
// call and shared afterwards.
const ConfigColumns<GoldConfig>& GoldConfig::Columns() {
  static const ConfigColumns<GoldConfig> columns = {
      {"id", &GoldConfig::id},
      {"glod_value", &GoldConfig::glod_value},
      {"value_expend", &GoldConfig::value_expend, true},
      {"glod_gain", &GoldConfig::glod_gain},
      {"gain_expend", &GoldConfig::gain_expend, true},
  };
  return columns;
}

}  // namespace game
