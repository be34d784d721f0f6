// The colour levels' bounds and label colours.
#include "game/enemy/EnemyColor.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Rates hit points against multiples of the ship's attack and picks a label colour for that level;
// level 1 is stored at index 0.
constexpr std::array<engine::Color, EnemyColor::kLevels> kLabelColors = {{
    {1.0f, 1.0f, 1.0f, 1.0f},
    {15 / 255.0f, 214 / 255.0f, 24 / 255.0f, 1.0f},
    {0 / 255.0f, 198 / 255.0f, 241 / 255.0f, 1.0f},
    {205 / 255.0f, 34 / 255.0f, 248 / 255.0f, 1.0f},
    {199 / 255.0f, 17 / 255.0f, 33 / 255.0f, 1.0f},
}};

}  // namespace

int32_t EnemyColor::Level(const BigInteger& p_hp, const BigInteger& p_attack) {
  // Highest bound first: with an attack of 10, 1001 hit points give 5 and 1000 give 4.
  if (p_hp > p_attack * 100) return 5;
  if (p_hp > p_attack * 80) return 4;
  if (p_hp > p_attack * 50) return 3;
  if (p_hp > p_attack * 20) return 2;
  return 1;
}

engine::Color EnemyColor::Label(int32_t p_level) {
  // Out-of-range levels are clamped: 0 reads as 1, 9 as 5.
  return kLabelColors[static_cast<size_t>(std::clamp(p_level, 1, kLevels) - 1)];
}

}  // namespace game
