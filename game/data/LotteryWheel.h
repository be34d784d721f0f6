// The lottery wheel's rules: a free spin every 6 hours, three video spins per calendar day, four
// sectors drawn by their chances, gold prizes scaled by the income rate.
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/TimeReward.h"

#include <array>
#include <cstdint>
#include <optional>

namespace game {

class DateTime;
class GameData;

class LotteryWheel {
 public:
  static constexpr int32_t kSectors = 4;
  static constexpr int64_t kFreeSpinSeconds = 6 * 3600;
  static constexpr int32_t kVideoSpinsPerDay = 3;
  // Where the wheel stops for each sector, degrees.
  static constexpr std::array<int32_t, kSectors> kAngles = {0, 270, 90, 180};

  // 6 hours have passed since the last free spin (5 h 59 min have not); never with a clock set back.
  static bool FreeSpinReady(const GameData& data, const DateTime& now);
  // Whole seconds until the free spin is ready; 0 once it is.
  static int64_t SecondsToFreeSpin(const GameData& data, const DateTime& now);
  // Video spins still offered today: a later day than the last video spin's starts with all three.
  static int32_t VideoSpinsLeft(const GameData& data, const DateTime& now);
  // Some spin is on offer (the main screen's red dot).
  static bool SpinAvailable(const GameData& data, const DateTime& now);
  // On a later day the day's video-spin count starts again (kept in memory until the next save).
  static void StartDay(GameData& data, const DateTime& now);

  // A spin begins: the spin is used up and its sector drawn; none when it is not on offer.
  static std::optional<int32_t> SpinFree(GameData& data, const DateTime& now);
  static std::optional<int32_t> SpinVideo(GameData& data, const DateTime& now);
  // The prize of a sector at the income rate; empty outside the wheel.
  static TimeReward Prize(int32_t p_sector, const BigInteger& p_rate);
  // Credits the sector's prize at the rate of this moment.
  static TimeReward Pay(GameData& data, int32_t p_sector);
  // A sector by the chances 7 / 80 / 10 / 3 percent (sectors 0 to 3), from the seeded random numbers.
  static int32_t Draw();
};

}  // namespace game
