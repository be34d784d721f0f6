// The gold table (GoldConfig): gold per block and idle income by weapon property level.
#pragma once

#include "tools/tables/TableWriter.h"

namespace tools {

class GoldTable {
 public:
  static TableWriter Build();
};

}  // namespace tools
