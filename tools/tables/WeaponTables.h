// The weapon tables: values and prices by level (armsConfig) and each type's limits (limitConfig).
#pragma once

#include "tools/tables/TableWriter.h"

namespace tools {

class WeaponTables {
 public:
  static TableWriter BuildArms();
  static TableWriter BuildLimits();
};

}  // namespace tools
