// A row of the gold table: gold per block and idle income at one weapon property level.
#pragma once

#include "game/data/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct GoldConfig {
  static constexpr std::string_view kTableName = "GoldConfig";
  static const ConfigColumns<GoldConfig>& Columns();

  int32_t id = 0;
  int32_t glod_value = 0;  // gold per destroyed block
  std::string value_expend;
  int32_t glod_gain = 0;  // idle gold per minute
  std::string gain_expend;
};

}  // namespace game
