// The kinds of enemy block; each of 1 to 13 has its own template, 14 is used by the bosses.
#pragma once

#include <cstdint>

namespace game {

enum class EnemyType : int32_t {
  Null = 0,
  Enemy01 = 1,
  Enemy02 = 2,
  Enemy03 = 3,
  Enemy04 = 4,
  Enemy05 = 5,
  Enemy06 = 6,
  Enemy07 = 7,
  Enemy08 = 8,
  Enemy09 = 9,
  Enemy10 = 10,
  Enemy11 = 11,
  Enemy12 = 12,
  Enemy13 = 13,
  Boss = 14,
};

}  // namespace game
