// The seven-day login cycle: one reward per calendar day, the next day of the cycle only after the
// current one was taken; a missed day keeps the cycle where it was.
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/TimeReward.h"

#include <cstdint>
#include <optional>

namespace game {

class DateTime;
class GameData;

class LoginCycle {
 public:
  static constexpr int32_t kDays = 7;

  // Today's reward has not been taken: the start-up opens the login reward.
  static bool RewardDue(const GameData& data, const DateTime& now);
  // What the screen does each time it is shown: day 0 becomes 1, a new day-7 weapon is drawn on a
  // new day at day 1, and a later day after a taken reward moves the cycle on (after 7 comes 1).
  // True when a weapon was drawn: that is saved at once; the day's move waits for the next save.
  static bool Open(GameData& data, const DateTime& now);
  // The reward of cycle day p_day at the income rate p_rate; empty for a day outside the cycle.
  static TimeReward RewardOfDay(const GameData& data, int32_t p_day, const BigInteger& p_rate);
  // Pays the current day once: credits it and marks it taken today. None when it was taken already.
  static std::optional<TimeReward> Take(GameData& data, const DateTime& now);
};

}  // namespace game
