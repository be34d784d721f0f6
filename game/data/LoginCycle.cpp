// The login cycle's days and rewards.
#include "game/data/LoginCycle.h"

#include "engine/Log.h"
#include "game/data/DateTime.h"
#include "game/data/GameData.h"
#include "game/data/GameDataRepair.h"
#include "game/data/Income.h"

#include <algorithm>

namespace game {

namespace {

// Gold of the gold days in minutes of income: day 1 half a day's worth, day 2 a day's, …
constexpr int32_t kMinutesPerDay = 1440;

}  // namespace

bool LoginCycle::RewardDue(const GameData& data, const DateTime& now) {
  return !data.DAY_GETED || IsLaterDay(data.TIME_DAY_LOGIN, now);
}

bool LoginCycle::Open(GameData& data, const DateTime& now) {
  if (data.DAY_LOGIN == 0) data.DAY_LOGIN = 1;
  const bool newDay = IsLaterDay(data.TIME_DAY_LOGIN, now);
  bool drawn = false;
  if (data.DAY_LOGIN == 1 && newDay) {
    data.REWARD_DAY7_WUQI = GameDataRepair::DrawDay7Weapon();
    drawn = true;
  }
  if (newDay && data.DAY_GETED) {
    data.DAY_GETED = false;
    data.TIME_DAY_LOGIN = now;
    data.DAY_LOGIN = data.DAY_LOGIN % kDays + 1;
  }
  return drawn;
}

TimeReward LoginCycle::RewardOfDay(const GameData& data, int32_t p_day, const BigInteger& p_rate) {
  const BigInteger day = p_rate * kMinutesPerDay;
  switch (p_day) {
    case 1:
      return TimeReward::Gold(day / 2);
    case 2:
      return TimeReward::Gold(day);
    case 3:
      return TimeReward::Boxes(1);
    case 4:
      return TimeReward::Gold(day * 2);
    case 5:
      return TimeReward::Boxes(2);
    case 6:
      return TimeReward::Gold(day * 3);
    case 7:
      return TimeReward::Weapon(data.REWARD_DAY7_WUQI);
    default:
      return {};
  }
}

std::optional<TimeReward> LoginCycle::Take(GameData& data, const DateTime& now) {
  if (data.DAY_GETED) return std::nullopt;
  if (data.DAY_LOGIN == kDays && !data.REWARD_DAY7_WUQI) {
    data.REWARD_DAY7_WUQI = GameDataRepair::DrawDay7Weapon();
    engine::Log::Warning("login reward: day 7 had no weapon; a weapon of type {} was drawn",
                         data.REWARD_DAY7_WUQI->PROPERTY_TYPE);
  }
  const TimeReward reward = RewardOfDay(data, data.DAY_LOGIN, IncomeRate(data));
  if (reward.weapon && data.FUWUQI_POOL.size() >= GameDataRepair::kMaxWeapons) {
    // A save holds no more weapons: the day waits, untaken, until one is sold.
    engine::Log::Warning("login reward: {} weapons are the most a save holds; day 7 waits until one is sold",
                         GameDataRepair::kMaxWeapons);
    return std::nullopt;
  }
  Credit(data, reward);
  data.DAY_GETED = true;
  // Never moved back: taken on a clock set back, the real day must not look new afterwards.
  data.TIME_DAY_LOGIN = std::max(data.TIME_DAY_LOGIN, now);
  return reward;
}

}  // namespace game
