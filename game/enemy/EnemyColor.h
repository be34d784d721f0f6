// A block's colour by how many of the ship's shots its hit points take: level 1 (white) to 5 (red),
// for its body sprite and its label.
#pragma once

#include "engine/render/Color.h"
#include "game/core/BigInteger.h"

#include <cstdint>

namespace game {

class EnemyColor {
 public:
  static constexpr int kLevels = 5;

  // 5 past 100 shots of p_attack, 4 past 80, 3 past 50, 2 past 20, else 1; every bound is exclusive.
  static int32_t Level(const BigInteger& p_hp, const BigInteger& p_attack);
  // The label's colour at level p_level, 1 to kLevels.
  static engine::Color Label(int32_t p_level);
};

}  // namespace game
