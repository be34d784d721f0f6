// The event's rules over the saved record.
#include "game/data/MoneyActivite.h"

#include "engine/Log.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/data/Income.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Runs a two-phase event over the saved record: Open starts phase 0, CutActivite empties the
// balance and starts phase 1, and Exchange turns points into gold. Both phases keep their end in
// ACTIVITE_ENDTIME_MONEY, so SecondsLeft and Running serve either. Time running out does not
// change the phase here; that takes a call to CutActivite.
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int32_t kMostDaysShown = 10;
constexpr int32_t kMostSharesPaid = 2;

}  // namespace

// Saved at once: a restart before the next save would open it again, with a second report.
bool MoneyActivite::Open(GameDataManager& manager) {
  GameData& data = manager.gameData;
  if (data.ACTIVITE_MONEY_STATE()) return false;
  data.ACTIVITE_ENDTIME_MONEY = DateTime::Now().AddSeconds(kCollectSeconds);
  data.SetACTIVITE_MONEY_STATE(true);
  manager.SaveAtFrameEnd();
  return true;
}

bool MoneyActivite::CutActivite(GameDataManager& manager) {
  GameData& data = manager.gameData;
  if (data.activiteType() != 0) return false;
  data.SetMONEY_COUNT(0.0f);
  data.ACTIVITE_ENDTIME_MONEY = DateTime::Now().AddSeconds(kExchangeSeconds);
  // The end moves before the phase's event is raised: its listeners see phase 1's time left.
  data.SetactiviteType(1);
  manager.SaveAtFrameEnd();
  return true;
}

bool MoneyActivite::Running(const GameData& data) { return data.ACTIVITE_MONEY_STATE() && SecondsLeft(data) > 0; }

int64_t MoneyActivite::SecondsLeft(const GameData& data) {
  if (data.ACTIVITE_ENDTIME_MONEY.IsMinValue()) return 0;
  const double left = data.ACTIVITE_ENDTIME_MONEY.SecondsSince(DateTime::Now());
  // Rounded up, so Running stays true until the end is reached: 0.3 seconds left still count as 1.
  return left > 0.0 ? static_cast<int64_t>(std::ceil(left)) : 0;
}

std::string MoneyActivite::TimeText(int64_t p_seconds) {
  const int64_t seconds = std::max<int64_t>(p_seconds, 0);
  // 3725 seconds read "1:2:5".
  return fmt::format("{0}:{1}:{2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int32_t MoneyActivite::DaysToExchange(const GameData& data) {
  const int64_t days = SecondsLeft(data) / kSecondsPerDay;
  // Part days are dropped, so 4 days 23 hours gives 4, but the last hours still give 1.
  return static_cast<int32_t>(std::clamp<int64_t>(days, 1, kMostDaysShown));
}

int64_t MoneyActivite::Points(float p_money) {
  // Rounded, not cut: 0.29 as a float times 100 lies just below 29 and would otherwise lose a
  // point.
  return std::llround(static_cast<double>(p_money) * static_cast<double>(kPointsPerUnit));
}

int64_t MoneyActivite::Credit(GameData& data, float p_money) {
  const int64_t before = Points(data.MONEY_COUNT());
  data.SetMONEY_COUNT(data.MONEY_COUNT() + p_money);
  // Measured from the balance the setter left, not from p_money, so points the cap withheld are
  // not reported.
  return std::max<int64_t>(Points(data.MONEY_COUNT()) - before, 0);
}

bool MoneyActivite::ShareRewardOnOffer(const GameData& data, float p_reward) {
  // The count is tested before the share is paid, so 0, 1 and 2 pass, which makes three shares.
  return Running(data) && data.SHARE_TIMES_MONEY <= kMostSharesPaid &&
         data.SHARE_TIME.Date() != DateTime::Now().Date() && data.MONEY_COUNT() + p_reward <= data.MONEY_COUNT_LIMIT();
}

BigInteger MoneyActivite::ExchangeGold(const GameData& data) {
  // 33 points at a rate of 20 buy 33 × 20 × 10 = 6600 gold.
  return BigInteger(static_cast<long long>(Points(data.MONEY_COUNT()))) * IncomeRate(data) *
         BigInteger(static_cast<long long>(kGoldMinutesPerPoint));
}

std::optional<BigInteger> MoneyActivite::Exchange(GameDataManager& manager) {
  GameData& data = manager.gameData;
  if (data.activiteType() != 1 || !Running(data) || Points(data.MONEY_COUNT()) <= 0) return std::nullopt;
  const BigInteger gold = ExchangeGold(data);
  if (gold <= BigInteger(0)) {
    engine::Log::Error("event exchange: {} points would buy no gold; the points are kept", Points(data.MONEY_COUNT()));
    return std::nullopt;
  }
  data.SetGOLD_COUNT(data.GOLD_COUNT() + gold);
  data.SetMONEY_COUNT(0.0f);
  // Requested after both changes, so the gold and the emptied balance belong to the same save.
  manager.SaveAtFrameEnd();
  return gold;
}

}  // namespace game
