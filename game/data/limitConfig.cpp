// The columns of the weapon limit table.
#include "game/data/limitConfig.h"

#include "engine/platform/Random.h"

namespace game {

const ConfigColumns<limitConfig>& limitConfig::Columns() {
  // The range given for the id matches the types 0 to 9 that RandomType walks.
  static const ConfigColumns<limitConfig> columns = {
      {"id", &limitConfig::id, ConfigRange{0, 9}},          {"drop_probability", &limitConfig::drop_probability},
      {"arealv_highest", &limitConfig::arealv_highest},     {"frequency_highest", &limitConfig::frequency_highest},
      {"strength_highest", &limitConfig::strength_highest}, {"firepower_highest", &limitConfig::firepower_highest},
  };
  return columns;
}

int32_t limitConfig::RandomType(const ConfigManager<limitConfig>& table) {
  constexpr int32_t kTypes = 10;
  int32_t sum = 0;
  for (int32_t type = 0; type < kTypes; ++type) {
    // A missing row adds nothing, the same as a weight of 0.
    if (const limitConfig* row = table.GetData(type)) sum += row->drop_probability;
  }
  const int32_t draw = engine::Random::Range(0, sum);
  int32_t total = 0;
  for (int32_t type = 0; type < kTypes; ++type) {
    const limitConfig* row = table.GetData(type);
    if (row == nullptr || row->drop_probability == 0) continue;
    total += row->drop_probability;
    // Each type owns a stretch as long as its weight: with weights 20, 30 and 50, a draw of 35 is
    // not below 20 but is below 50, so type 1 is returned.
    if (draw < total) return type;
  }
  // Reached, for instance, when no row exists or all weights are 0, since the loop then skips
  // every type.
  return 0;
}

}  // namespace game
