// The limited-time event's rules: opening it for a campaign install, its two timed phases, the
// capped points balance and the exchange of points for gold. Screens and the bot call these; the
// balance is saved as MONEY_COUNT and shown as whole points (the stored value × 100).
#pragma once

#include "game/core/BigInteger.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameData;
class GameDataManager;

class MoneyActivite {
 public:
  static constexpr int64_t kCollectSeconds = 5 * 24 * 60 * 60;   // phase 0
  static constexpr int64_t kExchangeSeconds = 3 * 24 * 60 * 60;  // phase 1, from when phase 0's end is noticed
  static constexpr int64_t kPointsPerUnit = 100;                 // MONEY_COUNT 0.33 is 33 points
  // A point buys this many minutes of the idle income.
  static constexpr int64_t kGoldMinutesPerPoint = 10;
  // The attribution report's install status of a campaign install.
  static constexpr std::string_view kCampaignInstall = "Non-organic";

  // Opens phase 0 for kCollectSeconds and saves; false, changing nothing, once it was opened.
  static bool Open(GameDataManager& manager);
  // Ends phase 0: the balance goes back to 0 and phase 1 runs kExchangeSeconds; saved at once.
  // False, changing nothing, when phase 1 has begun already (so it happens once).
  static bool CutActivite(GameDataManager& manager);

  // Open, with a phase whose end is set and not yet reached.
  static bool Running(const GameData& data);
  // Whole seconds until the current phase ends; 0 once it has (or was never set).
  static int64_t SecondsLeft(const GameData& data);
  // "h:m:s" without leading zeros; the hours may pass 23.
  static std::string TimeText(int64_t p_seconds);
  // Whole days until the exchange opens, between 1 and 10.
  static int32_t DaysToExchange(const GameData& data);

  // The stored balance as whole points.
  static int64_t Points(float p_money);
  // Adds p_money to the balance under its cap; the points actually credited.
  static int64_t Credit(GameData& data, float p_money);
  // The share reward is on offer: the event runs, fewer than three shares paid, none today, and
  // the reward fits under the cap.
  static bool ShareRewardOnOffer(const GameData& data, float p_reward);

  // The gold the whole balance exchanges for: points × idle income per minute × kGoldMinutesPerPoint.
  static BigInteger ExchangeGold(const GameData& data);
  // In phase 1, while it runs: the balance becomes ExchangeGold gold and 0 points, saved. The gold
  // credited; none (changing nothing) without points, outside phase 1 or when the rate is unusable.
  static std::optional<BigInteger> Exchange(GameDataManager& manager);
};

}  // namespace game
