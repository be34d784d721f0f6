// Lottery spins, draws and prizes.
#include "game/data/LotteryWheel.h"

#include "engine/platform/Random.h"
#include "game/data/DateTime.h"
#include "game/data/GameData.h"
#include "game/data/Income.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A sector's gold prize in minutes of income.
constexpr int32_t kPrizeMinutes = 1440;

// Decides when a spin is on offer, uses it up, draws a sector and pays its prize. Free spins
// depend on the time in LOTTERY_TIME_FREE, video spins on a count and the time of the last one.
// SpinFree and SpinVideo only record the spin and return a sector; the prize is credited when that
// sector is passed to Pay.
double SecondsSinceFreeSpin(const GameData& data, const DateTime& now) {
  return now.SecondsSince(data.LOTTERY_TIME_FREE);
}

}  // namespace

bool LotteryWheel::FreeSpinReady(const GameData& data, const DateTime& now) {
  return SecondsSinceFreeSpin(data, now) >= static_cast<double>(kFreeSpinSeconds);
}

int64_t LotteryWheel::SecondsToFreeSpin(const GameData& data, const DateTime& now) {
  const double left = static_cast<double>(kFreeSpinSeconds) - SecondsSinceFreeSpin(data, now);
  // Rounded up, so 0.2 seconds left gives 1, and 0 appears only once FreeSpinReady is true.
  return static_cast<int64_t>(std::ceil(std::max(left, 0.0)));
}

int32_t LotteryWheel::VideoSpinsLeft(const GameData& data, const DateTime& now) {
  // The saved count belongs to an earlier day here, so it is passed over without being reset.
  if (IsLaterDay(data.LOTTERY_TIME_FREE_ADS, now)) return kVideoSpinsPerDay;
  return std::max(kVideoSpinsPerDay - data.LOTTERY_TIMES_FREE_ADS, 0);
}

bool LotteryWheel::SpinAvailable(const GameData& data, const DateTime& now) {
  return FreeSpinReady(data, now) || VideoSpinsLeft(data, now) > 0;
}

void LotteryWheel::StartDay(GameData& data, const DateTime& now) {
  if (IsLaterDay(data.LOTTERY_TIME_FREE_ADS, now)) data.LOTTERY_TIMES_FREE_ADS = 0;
}

std::optional<int32_t> LotteryWheel::SpinFree(GameData& data, const DateTime& now) {
  if (!FreeSpinReady(data, now)) return std::nullopt;
  data.LOTTERY_TIME_FREE = now;
  return Draw();
}

std::optional<int32_t> LotteryWheel::SpinVideo(GameData& data, const DateTime& now) {
  // The reset must come before the count is raised: a 3 left from yesterday would otherwise become
  // 4 under today's date and leave no more spins today.
  StartDay(data, now);
  if (VideoSpinsLeft(data, now) <= 0) return std::nullopt;
  // Never moved back: a spin on a clock set back must not make the real day look new.
  data.LOTTERY_TIME_FREE_ADS = std::max(data.LOTTERY_TIME_FREE_ADS, now);
  data.LOTTERY_TIMES_FREE_ADS += 1;
  return Draw();
}

TimeReward LotteryWheel::Prize(int32_t p_sector, const BigInteger& p_rate) {
  const BigInteger day = p_rate * kPrizeMinutes;
  switch (p_sector) {
    case 0:
      return TimeReward::Boxes(1);
    case 1:
      return TimeReward::Gold(day / 3);
    case 2:
      return TimeReward::Gold(day / 2);
    case 3:
      return TimeReward::Boxes(2);
    default:
      return {};
  }
}

TimeReward LotteryWheel::Pay(GameData& data, int32_t p_sector) {
  const TimeReward prize = Prize(p_sector, IncomeRate(data));
  Credit(data, prize);
  return prize;
}

int32_t LotteryWheel::Draw() {
  const int draw = engine::Random::Range(0, 100);
  // The limits add up: 0 to 79 is sector 1, 80 to 89 sector 2, 90 to 96 sector 0, the rest sector
  // 3.
  if (draw < 80) return 1;
  if (draw < 90) return 2;
  if (draw < 97) return 0;
  return 3;
}

}  // namespace game
