// The rules of the owned auxiliary weapons: property prices and their top levels, upgrades, which
// weapon is equipped, the "new" marks, selling, and the weapons out of boxes. The weapon panel and
// the bot both go through these; every change that must survive is saved here.
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/FuWuQiProperty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class GameData;
class GameDataManager;

class WuQiInventory {
 public:
  // Chances of an ordinary box, out of 100: below 60 one property, below 95 two, else three.
  static constexpr int32_t kOnePropertyBelow = 60;
  static constexpr int32_t kTwoPropertiesBelow = 95;
  static constexpr int32_t kPropertyKinds = 4;

  enum class Upgrade { Bought, ShortOfGold, AtTop, NoSuchRow };
  enum class BoxKind { Ordinary, ThreeStar };

  // The equipped weapon; null when FUWUQI_ID is not among the weapons owned.
  static const FuWuQiProperty* Equipped(const GameData& p_data);
  static FuWuQiProperty* Equipped(GameData& p_data);

  // The level of property kind p_kind of p_weapon (0 for a kind that does not exist).
  static int32_t Level(const FuWuQiProperty& p_weapon, int32_t p_kind);
  // The level at which kind p_kind stops rising (0 when its table row is missing).
  static int32_t TopLevel(const FuWuQiProperty& p_weapon, int32_t p_kind);
  // The price of raising kind p_kind one level; none at its top level or for a broken table row.
  static std::optional<BigInteger> Price(const FuWuQiProperty& p_weapon, int32_t p_kind);
  // The cheapest property row of p_weapon that can still rise, with its price.
  struct Step {
    int32_t row;
    BigInteger price;
  };
  static std::optional<Step> CheapestUpgrade(const FuWuQiProperty& p_weapon);
  // The weapon's firepower at its level by the weapon table (0 without firepower or a row).
  static BigInteger Firepower(const FuWuQiProperty& p_weapon);
  // The owned weapon with the most firepower; the equipped one among equals, else the first.
  static int32_t Strongest(const GameData& p_data);
  // Some property of the equipped weapon can be raised with the gold held.
  static bool CanBuyAnyUpgrade(const GameData& p_data);

  // Property row p_row of the equipped weapon one level up for its price; the sell price grows by
  // half of the gold paid. Only Bought changes the record; every outcome is saved.
  static Upgrade BuyUpgrade(GameDataManager& p_manager, int32_t p_row);
  // The same level for free (a watched video): no gold changes hands, so the sell price stays.
  static Upgrade FreeUpgrade(GameDataManager& p_manager, int32_t p_row);

  // Equips weapon p_index and takes its "new" mark off; false (nothing changed) outside the list.
  static bool Equip(GameDataManager& p_manager, int32_t p_index);
  // Takes the "new" mark off weapon p_index; true when it had one.
  static bool ClearNewMark(GameData& p_data, int32_t p_index);
  static bool IsNew(const GameData& p_data, int32_t p_index);

  // The equipped weapon is sold while another remains: its price is paid, the weapon before it is
  // equipped (or the next one, for the first), and the "new" marks move with their weapons. None
  // (nothing changed) while only one weapon is owned.
  static std::optional<BigInteger> SellEquipped(GameDataManager& p_manager);

  // The properties a box gives, drawn from the seeded random source.
  static std::vector<int32_t> DrawProperties(BoxKind p_kind);
  // One box of p_kind opens: a new weapon (not equipped) with the "new" mark joins the list, then the
  // box leaves the count, then the record is saved. None, and the box kept, without a box or with
  // the list full.
  static std::optional<FuWuQiProperty> OpenBox(GameDataManager& p_manager, BoxKind p_kind);

 private:
  static Upgrade Raise(GameDataManager& p_manager, int32_t p_row, bool p_paid);
};

}  // namespace game
