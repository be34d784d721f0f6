// The income rate from the gold table.
#include "game/data/Income.h"

#include "engine/Log.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameData.h"

namespace game {

// Follows the equipped weapon's index into the pool, uses its PROPERTY_EARNINGS_LV as the row id
// in the gold table and returns that row's glod_gain. Each step that fails logs and returns 0, so
// callers can multiply the result without checking it.
BigInteger IncomeRate(const GameData& data) {
  if (data.FUWUQI_ID < 0 || static_cast<size_t>(data.FUWUQI_ID) >= data.FUWUQI_POOL.size()) {
    engine::Log::Error("income: no equipped weapon (index {} of {}); the rate is 0", data.FUWUQI_ID,
                       data.FUWUQI_POOL.size());
    return 0;
  }
  const int32_t level = data.FUWUQI_POOL[static_cast<size_t>(data.FUWUQI_ID)].PROPERTY_EARNINGS_LV;
  const GoldConfig* const row = ConfigLoadManager::goldConfig().GetData(level);
  if (row == nullptr) {
    engine::Log::Error("income: the gold table has no row {}; the rate is 0", level);
    return 0;
  }
  if (row->glod_gain < 0) {
    engine::Log::Error("income: gold table row {} has the rate {}; 0 is used", level, row->glod_gain);
    return 0;
  }
  return row->glod_gain;
}

}  // namespace game
