// A row of the weapon limit table: one weapon type's draw weight and highest levels.
#pragma once

#include "game/data/ConfigColumn.h"
#include "game/data/ConfigManager.h"

#include <cstdint>
#include <string_view>

namespace game {

struct limitConfig {
  static constexpr std::string_view kTableName = "limitConfig";
  static const ConfigColumns<limitConfig>& Columns();
  // A weapon type drawn by the `drop_probability` weights of types 0 to 9; 0 when nothing is drawn.
  static int32_t RandomType(const ConfigManager<limitConfig>& table);

  int32_t id = 0;  // weapon type 0 to 9
  int32_t drop_probability = 0;
  int32_t arealv_highest = 0;
  int32_t frequency_highest = 0;
  int32_t strength_highest = 0;
  int32_t firepower_highest = 0;
};

}  // namespace game
