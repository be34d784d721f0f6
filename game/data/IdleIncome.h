// Idle income: gold stored since the last collection, r / 6 every 10 seconds at the income rate r,
// for at most 24 hours.
#pragma once

#include "game/core/BigInteger.h"

#include <cstdint>

namespace game {

class DateTime;
class GameData;

class IdleIncome {
 public:
  static constexpr int64_t kFullSeconds = 24 * 3600;
  static constexpr int64_t kStepSeconds = 10;
  // The video collect pays this many times the store.
  static constexpr int32_t kVideoTimes = 3;

  // Whole seconds since the last collection, within 0 and 24 hours: a clock set back gives 0.
  static int64_t ElapsedSeconds(const GameData& data, const DateTime& now);
  static BigInteger Stored(const GameData& data, const DateTime& now);
  // Credits the store times p_bei and starts storing again from now; both belong in the same save.
  // An empty store changes nothing and returns 0.
  static BigInteger Collect(GameData& data, int32_t p_bei, const DateTime& now);
};

}  // namespace game
