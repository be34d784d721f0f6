// Gold per block and idle income rise by a curve plus one per level, so that each level pays more.
#include "tools/tables/GoldTable.h"

#include "tools/tables/Balance.h"

#include <cmath>
#include <fmt/core.h>

namespace tools {

TableWriter GoldTable::Build() {
  TableWriter table("GoldConfig");
  Rising valuePrice, incomePrice;
  for (int level = 1; level <= Balance::kGoldLevels; ++level) {
    const long long value = std::llround(Balance::GoldValue(level)) + level - 1;
    const long long income = std::llround(Balance::IdleIncome(level)) + level - 1;
    table.Add({{"id", fmt::format("{}", level)},
               {"glod_value", fmt::format("{}", value)},
               {"value_expend", valuePrice.Next(Balance::GoldValuePrice(level)).ToString()},
               {"glod_gain", fmt::format("{}", income)},
               {"gain_expend", incomePrice.Next(Balance::IdleIncomePrice(level)).ToString()}});
  }
  return table;
}

}  // namespace tools
