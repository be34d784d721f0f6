// A row of the ship's upgrade table: rate of fire and attack at one upgrade level.
#pragma once

#include "game/data/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct PlayerConfig {
  static constexpr std::string_view kTableName = "PlayerConfig";
  static const ConfigColumns<PlayerConfig>& Columns();

  int32_t id = 0;
  float shotSpeed = 0.0f;  // saw ticks per second
  int32_t bulletCount = 0;
  std::string shotPrice;
  std::string atk;
  std::string atkPrice;
};

}  // namespace game
