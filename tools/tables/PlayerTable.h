// The ship's upgrade table (PlayerConfig).
#pragma once

#include "tools/tables/TableWriter.h"

namespace tools {

class PlayerTable {
 public:
  static TableWriter Build();
};

}  // namespace tools
