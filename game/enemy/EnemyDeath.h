// What a block's death tells those who pay for it: its size level before any split, and where it died.
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace game {

struct EnemyDeath {
  int32_t bigLv = 1;
  engine::Vector3 at;
};

}  // namespace game
