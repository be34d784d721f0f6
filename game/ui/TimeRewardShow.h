// What the screens of rewards over time share: the record, its save, short numbers, localized texts
// and showing a paid reward in the reward pop-up.
#pragma once

#include "game/core/BigInteger.h"

#include <cstdint>
#include <string>

namespace game {

class GameData;
struct TimeReward;

namespace time_reward_show {

// The player's record; null before the game data manager exists.
GameData& Record();
void SaveRecord();
std::string Short(const BigInteger& p_value);
std::string Localized(int32_t p_id);
// "05:59:58" for p_seconds; hours beyond a day keep counting (a clock set back).
std::string Clock(int64_t p_seconds, bool p_withSeconds);
// Gold, boxes or a weapon in the reward pop-up.
void ShowInPopup(const TimeReward& p_reward);

}  // namespace time_reward_show
}  // namespace game
