// The ship upgrades' prices from the ship's table, and buying them with gold.
#include "game/player/ShipUpgrades.h"

#include "engine/Log.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"

namespace game {
namespace {

// A Kind picks both the price column and the level field, so the two upgrades share one path.
// Price takes the row of the current level and parses its text into a BigInteger; an empty result
// means there is nothing to buy, and CanBuy, Cheaper and Buy all rest on that. Of these methods
// only Buy changes the record, and it works the price out again rather than taking one from its
// caller.
const std::string& PriceColumn(const PlayerConfig& p_row, ShipUpgrades::Kind p_kind) {
  return p_kind == ShipUpgrades::Kind::Attack ? p_row.atkPrice : p_row.shotPrice;
}

}  // namespace

int32_t ShipUpgrades::Level(const GameData& p_data, Kind p_kind) {
  return p_kind == Kind::Attack ? p_data.PLAYER_ATK_LV : p_data.PLAYER_SHOTSPEED_LV;
}

// Hands out a reference into the record so that Buy can raise the level in place. It has to choose
// the same field as Level, or one upgrade would be paid for and the other raised.
int32_t& ShipUpgrades::LevelField(GameData& p_data, Kind p_kind) {
  return p_kind == Kind::Attack ? p_data.PLAYER_ATK_LV : p_data.PLAYER_SHOTSPEED_LV;
}

std::optional<BigInteger> ShipUpgrades::Price(const GameData& p_data, Kind p_kind) const {
  const int32_t lv = Level(p_data, p_kind);
  // A level's own row holds the price of leaving it: with a highest level of 50, level 49 is
  // priced from row 49, and level 50 has no price. Being at the top is a normal state, so unlike
  // the two failures below it is not logged.
  if (lv >= TopLevel()) return std::nullopt;
  const PlayerConfig* const row = table_.GetData(lv);
  if (row == nullptr) {
    engine::Log::Error("ship upgrade: no row {} in the ship's table", lv);
    return std::nullopt;
  }
  const std::string& text = PriceColumn(*row, p_kind);
  std::optional<BigInteger> price = BigInteger::Parse(text);
  if (!price) engine::Log::Error("ship upgrade: row {} has the price '{}'", lv, text);
  return price;
}

bool ShipUpgrades::CanBuy(const GameData& p_data, Kind p_kind) const {
  const std::optional<BigInteger> price = Price(p_data, p_kind);
  return price && p_data.GOLD_COUNT() >= *price;
}

bool ShipUpgrades::CanBuyAny(const GameData& p_data) const {
  return CanBuy(p_data, Kind::Attack) || CanBuy(p_data, Kind::Rate);
}

std::optional<ShipUpgrades::Offer> ShipUpgrades::Cheaper(const GameData& p_data) const {
  std::optional<BigInteger> attack = Price(p_data, Kind::Attack);
  std::optional<BigInteger> rate = Price(p_data, Kind::Rate);
  // Each price is tested before it is dereferenced. Prices of 100 and 100 give the attack; with
  // the attack at its top level the rate is returned whatever it costs.
  if (attack && (!rate || *attack <= *rate)) return Offer{Kind::Attack, std::move(*attack)};
  if (rate) return Offer{Kind::Rate, std::move(*rate)};
  return std::nullopt;
}

// The top level is checked here, whatever a button showed.
ShipUpgrades::Outcome ShipUpgrades::Buy(GameDataManager& p_manager, Kind p_kind) const {
  GameData& data = p_manager.gameData;
  const std::optional<BigInteger> price = Price(data, p_kind);
  if (!price) return Outcome::NotOffered;
  if (data.GOLD_COUNT() < *price) return Outcome::ShortOfGold;
  // The price was fixed before the level rises; worked out after the increment it would come from
  // the next row. The check above leaves at least the price in gold, so the difference is not
  // negative.
  data.SetGOLD_COUNT(data.GOLD_COUNT() - *price);
  LevelField(data, p_kind) += 1;
  p_manager.SaveAtFrameEnd();
  return Outcome::Bought;
}

}  // namespace game
