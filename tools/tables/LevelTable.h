// The level table (LevelConfig): kind, scene, block hit points, enemy types and waves of every level.
#pragma once

#include "tools/tables/TableWriter.h"

namespace tools {

class LevelTable {
 public:
  static TableWriter Build();
};

}  // namespace tools
