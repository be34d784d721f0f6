// Shared helpers of the idle income, lottery and login reward screens.
#include "game/ui/TimeRewardShow.h"

#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/data/GameDataManager.h"
#include "game/data/TimeReward.h"
#include "game/ui/View_getWuQi.h"

#include <fmt/format.h>

namespace game::time_reward_show {

// Wraps the game data manager, the string table and the reward pop-up for the reward screens.
// Record gives a reference, so a change lands in the shared record at once, and SaveRecord then
// asks for the save at the frame's end.
GameData& Record() { return GameDataManager::Required().gameData; }

void SaveRecord() { GameDataManager::Required().SaveAtFrameEnd(); }

std::string Short(const BigInteger& p_value) { return BigIntToString(p_value); }

std::string Localized(int32_t p_id) { return GetString(p_id); }

std::string Clock(int64_t p_seconds, bool p_withSeconds) {
  // A negative time counts as 0 and gives "00:00:00".
  const int64_t seconds = std::max<int64_t>(p_seconds, 0);
  // Seconds are dropped, not rounded: 3725 gives "01:02" here and "01:02:05" below.
  if (!p_withSeconds) return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// One kind is shown, the first found: weapon, boxes, then gold. An empty reward sets nothing.
void ShowInPopup(const TimeReward& p_reward) {
  View_getWuQi& popup = View_getWuQi::Required();
  if (p_reward.weapon) {
    popup.Set_fuWuQi(*p_reward.weapon);
  } else if (p_reward.boxes > 0) {
    popup.Set_box(p_reward.boxes, false);
  } else if (p_reward.gold.Sign() > 0) {
    popup.Set_gold(p_reward.gold);
  }
}

}  // namespace game::time_reward_show
