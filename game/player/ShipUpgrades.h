// The rules of the ship's two upgrades, attack and rate of fire: the price of the next level, whether
// the gold covers it, and buying it. The main screen and the bot both go through these.
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/ConfigLoadManager.h"

#include <cstdint>
#include <optional>

namespace game {

class GameData;
class GameDataManager;

class ShipUpgrades {
 public:
  enum class Kind { Attack, Rate };
  // NotOffered: at the top level, or a broken row.
  enum class Outcome { Bought, ShortOfGold, NotOffered };
  struct Offer {
    Kind kind;
    BigInteger price;
  };

  explicit ShipUpgrades(const PlayerConfigManager& p_table = ConfigLoadManager::playerConfig()) : table_(p_table) {}

  static int32_t Level(const GameData& p_data, Kind p_kind);
  // The last level the table serves: no upgrade rises past it.
  int32_t TopLevel() const { return table_.Highest(); }
  // The price of the next level of p_kind; none at the top level or for a broken row (logged).
  std::optional<BigInteger> Price(const GameData& p_data, Kind p_kind) const;
  bool CanBuy(const GameData& p_data, Kind p_kind) const;
  bool CanBuyAny(const GameData& p_data) const;
  // The cheaper of the upgrades still on offer, the attack on a tie; none when both are at the top.
  std::optional<Offer> Cheaper(const GameData& p_data) const;
  // Pays the price and raises the level by one, saved. Only Bought changes the record.
  Outcome Buy(GameDataManager& p_manager, Kind p_kind) const;

 private:
  static int32_t& LevelField(GameData& p_data, Kind p_kind);

  const PlayerConfigManager& table_;
};

}  // namespace game
