// A row of the level table: one level's kind, scene, block hit points, enemy types and waves.
#pragma once

#include "game/data/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct LevelConfig {
  static constexpr std::string_view kTableName = "LevelConfig";
  static const ConfigColumns<LevelConfig>& Columns();

  int32_t id = 0;
  int32_t type = 0;  // 0 normal, 1 gold, 2 special, 3 small boss, 4 boss
  std::string map_id;
  std::string blood_low;
  std::string blood_high;
  std::string foeid;  // enemy types separated by ","
  int32_t bossid = 0;
  std::string blood_total;
  int32_t Number = 0;       // waves
  int32_t Probability = 0;  // power-up drop chance in percent
};

}  // namespace game
