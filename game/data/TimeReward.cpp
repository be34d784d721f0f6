// Crediting rewards and telling calendar days apart.
#include "game/data/TimeReward.h"

#include "game/data/DateTime.h"
#include "game/data/GameData.h"

namespace game {

void Credit(GameData& data, const TimeReward& reward) {
  if (reward.gold.Sign() > 0) data.SetGOLD_COUNT(data.GOLD_COUNT() + reward.gold);
  if (reward.boxes > 0) data.SetBOX_COUNT(data.BOX_COUNT() + reward.boxes);
  if (reward.weapon) {
    data.FUWUQI_POOL.push_back(*reward.weapon);
    // The index of the weapon just added, so the push to FUWUQI_POOL must come first: with four
    // weapons before, the size is now 5 and 4 is stored.
    data.FUWUQI_NEW_POOL.push_back(static_cast<int32_t>(data.FUWUQI_POOL.size()) - 1);
  }
}

bool IsLaterDay(const DateTime& stored, const DateTime& now) { return now.Date() > stored.Date(); }

}  // namespace game
