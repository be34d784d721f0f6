// Idle income from the last collection time and the income rate.
#include "game/data/IdleIncome.h"

#include "game/data/DateTime.h"
#include "game/data/GameData.h"
#include "game/data/Income.h"

#include <algorithm>
#include <cmath>

namespace game {

// Turns the time since TIME_GET_GOLD_LAST into gold: ElapsedSeconds bounds it, Stored counts its
// full steps, and Collect pays them and restarts the clock.
int64_t IdleIncome::ElapsedSeconds(const GameData& data, const DateTime& now) {
  const double seconds = std::floor(now.SecondsSince(data.TIME_GET_GOLD_LAST));
  return static_cast<int64_t>(std::clamp(seconds, 0.0, static_cast<double>(kFullSeconds)));
}

BigInteger IdleIncome::Stored(const GameData& data, const DateTime& now) {
  // Divided before multiplying, so the fraction is lost in each step: a rate of 100 gives 16 per
  // step, 96 per minute.
  const BigInteger perStep = IncomeRate(data) / 6;
  return perStep * BigInteger(static_cast<long long>(ElapsedSeconds(data, now) / kStepSeconds));
}

BigInteger IdleIncome::Collect(GameData& data, int32_t p_bei, const DateTime& now) {
  const BigInteger amount = Stored(data, now) * std::max(p_bei, 0);
  // Leaves the time alone, so seconds toward the first payout keep counting.
  if (amount.Sign() <= 0) return 0;
  data.SetGOLD_COUNT(data.GOLD_COUNT() + amount);
  data.TIME_GET_GOLD_LAST = now;
  return amount;
}

}  // namespace game
