// The string table (StringConfig): every text id the screens use, in Chinese, English and traditional Chinese.
#pragma once

#include "tools/tables/TableWriter.h"

namespace tools {

class StringTable {
 public:
  static TableWriter Build();
};

}  // namespace tools
