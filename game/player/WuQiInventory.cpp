// Weapon prices, upgrades, equipping, selling and box opening.
#include "game/player/WuQiInventory.h"

#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameDataRepair.h"
#include "game/player/PlayerManager.h"

#include <algorithm>

namespace game {

namespace {

// Applies the rules for owned weapons to the game record. A property row of a weapon names a kind,
// and the kind selects a level field here, a top level in TopLevel and a price column in Price.
// Both ways of upgrading end in Raise, which rests on those three. Weapons are identified by their
// position in FUWUQI_POOL, which FUWUQI_ID and the "new" marks also use, so whatever adds or
// removes a weapon has to keep all three in step.
int32_t* LevelField(FuWuQiProperty& p_weapon, int32_t p_kind) {
  switch (p_kind) {
    case FuWuQiProperty::kFirepower:
      return &p_weapon.PROPERTY_ATK_LV;
    case FuWuQiProperty::kStrength:
      return &p_weapon.PROPERTY_STRENGTH_LV;
    case FuWuQiProperty::kGoldValue:
      return &p_weapon.PROPERTY_COST_LV;
    case FuWuQiProperty::kIncome:
      return &p_weapon.PROPERTY_EARNINGS_LV;
    default:
      return nullptr;
  }
}

// The column pointer lets firepower and strength share one reader. A missing row and unreadable
// text both give no price, and callers can't tell them apart.
std::optional<BigInteger> WeaponTablePrice(const FuWuQiProperty& p_weapon, int32_t p_lv,
                                           std::string ConfigFuWuQi::*p_column) {
  const std::optional<ConfigFuWuQi> row = PlayerManager::Required().GetConfigWuQi(p_weapon.PROPERTY_TYPE, p_lv);
  if (!row) return std::nullopt;
  std::optional<BigInteger> price = BigInteger::Parse((*row).*p_column);
  if (!price)
    engine::Log::Error("weapon type {} level {}: price '{}' is not a number", p_weapon.PROPERTY_TYPE, p_lv,
                       (*row).*p_column);
  return price;
}

std::optional<BigInteger> GoldTablePrice(int32_t p_lv, std::string GoldConfig::*p_column) {
  const GoldConfig* const row = ConfigLoadManager::goldConfig().GetData(p_lv);
  if (row == nullptr) {
    engine::Log::Error("GoldConfig has no row {}: no upgrade price", p_lv);
    return std::nullopt;
  }
  std::optional<BigInteger> price = BigInteger::Parse(row->*p_column);
  if (!price) engine::Log::Error("GoldConfig row {}: price '{}' is not a number", p_lv, row->*p_column);
  return price;
}

// Row p_row of the equipped weapon's properties: its kind, or none.
std::optional<int32_t> KindOfRow(const FuWuQiProperty& p_weapon, int32_t p_row) {
  if (p_row < 0 || static_cast<size_t>(p_row) >= p_weapon.hasProperty.size()) return std::nullopt;
  return p_weapon.hasProperty[static_cast<size_t>(p_row)];
}

void RefitShip() { PlayerManager::Required().RefreshWuQi(); }

int32_t BoxCount(const GameData& p_data, WuQiInventory::BoxKind p_kind) {
  return p_kind == WuQiInventory::BoxKind::Ordinary ? p_data.BOX_COUNT() : p_data.BOX_COUNT_3STAR();
}

}  // namespace

const FuWuQiProperty* WuQiInventory::Equipped(const GameData& p_data) {
  if (p_data.FUWUQI_ID < 0 || static_cast<size_t>(p_data.FUWUQI_ID) >= p_data.FUWUQI_POOL.size()) return nullptr;
  return &p_data.FUWUQI_POOL[static_cast<size_t>(p_data.FUWUQI_ID)];
}

FuWuQiProperty* WuQiInventory::Equipped(GameData& p_data) {
  // The caller's record is not const, so casting the result back grants no access the caller
  // lacked.
  return const_cast<FuWuQiProperty*>(Equipped(static_cast<const GameData&>(p_data)));
}

int32_t WuQiInventory::Level(const FuWuQiProperty& p_weapon, int32_t p_kind) {
  // LevelField takes a mutable weapon because Raise writes through it; here the level is only
  // read.
  const int32_t* const level = LevelField(const_cast<FuWuQiProperty&>(p_weapon), p_kind);
  return level != nullptr ? *level : 0;
}

int32_t WuQiInventory::TopLevel(const FuWuQiProperty& p_weapon, int32_t p_kind) {
  const limitConfig* const limit = ConfigLoadManager::limitConfigM().GetData(p_weapon.PROPERTY_TYPE);
  switch (p_kind) {
    case FuWuQiProperty::kFirepower:
      return limit != nullptr ? limit->firepower_highest : 0;
    case FuWuQiProperty::kStrength:
      return limit != nullptr ? limit->strength_highest : 0;
    case FuWuQiProperty::kGoldValue:
    // The two gold kinds share one limit for every weapon type, while firepower and strength are
    // limited per type.
    case FuWuQiProperty::kIncome:
      return ConfigLoadManager::goldConfig().Highest();
    default:
      return 0;
  }
}

std::optional<BigInteger> WuQiInventory::Price(const FuWuQiProperty& p_weapon, int32_t p_kind) {
  const int32_t level = Level(p_weapon, p_kind);
  // Checked before the tables are read, so a weapon at its top logs no missing row. With no limit
  // row the top is 0, and even a level 0 property has no price.
  if (level >= TopLevel(p_weapon, p_kind)) return std::nullopt;
  switch (p_kind) {
    case FuWuQiProperty::kFirepower:
      // The row of the current level holds the price of leaving it: going from level 3 to 4 costs
      // what row 3 says.
      return WeaponTablePrice(p_weapon, level, &ConfigFuWuQi::price_atk);
    case FuWuQiProperty::kStrength:
      return WeaponTablePrice(p_weapon, level, &ConfigFuWuQi::price_shotSpeed);
    case FuWuQiProperty::kGoldValue:
      return GoldTablePrice(level, &GoldConfig::value_expend);
    case FuWuQiProperty::kIncome:
      return GoldTablePrice(level, &GoldConfig::gain_expend);
    default:
      return std::nullopt;
  }
}

std::optional<WuQiInventory::Step> WuQiInventory::CheapestUpgrade(const FuWuQiProperty& p_weapon) {
  std::optional<Step> cheapest;
  for (size_t row = 0; row < p_weapon.hasProperty.size(); ++row) {
    const std::optional<BigInteger> price = Price(p_weapon, p_weapon.hasProperty[row]);
    // The strict comparison keeps the earlier row on equal prices. The result carries the row
    // position, not the kind, because that is what BuyUpgrade takes.
    if (price && (!cheapest || *price < cheapest->price)) cheapest = Step{static_cast<int32_t>(row), *price};
  }
  return cheapest;
}

BigInteger WuQiInventory::Firepower(const FuWuQiProperty& p_weapon) {
  const std::optional<ConfigFuWuQi> row =
      PlayerManager::Required().GetConfigWuQi(p_weapon.PROPERTY_TYPE, p_weapon.PROPERTY_ATK_LV);
  if (!row) return BigInteger(0);
  return BigInteger::Parse(row->atk).value_or(BigInteger(0));
}

int32_t WuQiInventory::Strongest(const GameData& p_data) {
  const FuWuQiProperty* const equipped = Equipped(p_data);
  int32_t best = equipped != nullptr ? p_data.FUWUQI_ID : 0;
  // Starting at -1 lets a weapon with zero firepower win when nothing is equipped. With a weapon
  // equipped, another must be strictly stronger to replace it. An empty list gives 0, so the
  // result needs a range check before use as an index.
  BigInteger bestFirepower = equipped != nullptr ? Firepower(*equipped) : BigInteger(-1);
  for (size_t i = 0; i < p_data.FUWUQI_POOL.size(); ++i) {
    const BigInteger firepower = Firepower(p_data.FUWUQI_POOL[i]);
    if (firepower > bestFirepower) {
      best = static_cast<int32_t>(i);
      bestFirepower = firepower;
    }
  }
  return best;
}

bool WuQiInventory::CanBuyAnyUpgrade(const GameData& p_data) {
  const FuWuQiProperty* const weapon = Equipped(p_data);
  if (weapon == nullptr) return false;
  return std::ranges::any_of(weapon->hasProperty, [&](int32_t p_kind) {
    const std::optional<BigInteger> price = Price(*weapon, p_kind);
    // Holding exactly the price is enough, matching the test in Raise.
    return price && p_data.GOLD_COUNT() >= *price;
  });
}

WuQiInventory::Upgrade WuQiInventory::BuyUpgrade(GameDataManager& p_manager, int32_t p_row) {
  return Raise(p_manager, p_row, true);
}

WuQiInventory::Upgrade WuQiInventory::FreeUpgrade(GameDataManager& p_manager, int32_t p_row) {
  return Raise(p_manager, p_row, false);
}

// The top level is checked here, whatever the button showed: an upgrade past the table's last row
// charges nothing and changes nothing.
WuQiInventory::Upgrade WuQiInventory::Raise(GameDataManager& p_manager, int32_t p_row, bool p_paid) {
  GameData& data = p_manager.gameData;
  FuWuQiProperty* const weapon = Equipped(data);
  const std::optional<int32_t> kind = weapon != nullptr ? KindOfRow(*weapon, p_row) : std::nullopt;
  Upgrade outcome = Upgrade::NoSuchRow;
  if (kind) {
    // Price is also empty for a broken table row, so AtTop covers that case too.
    const std::optional<BigInteger> price = Price(*weapon, *kind);
    if (!price) {
      outcome = Upgrade::AtTop;
    } else if (p_paid && data.GOLD_COUNT() < *price) {
      outcome = Upgrade::ShortOfGold;
    } else {
      if (p_paid) {
        // A weapon that sells for 40 and is raised for a price of 100 sells for 90 afterwards.
        weapon->PROPERTY_SELL_PRICE = weapon->PROPERTY_SELL_PRICE + *price / BigInteger(2);
        data.SetGOLD_COUNT(data.GOLD_COUNT() - *price);
      }
      *LevelField(*weapon, *kind) += 1;
      outcome = Upgrade::Bought;
    }
  } else {
    engine::Log::Warning("weapon upgrade: row {} is not a property of the equipped weapon", p_row);
  }
  p_manager.SaveAtFrameEnd();
  return outcome;
}

bool WuQiInventory::IsNew(const GameData& p_data, int32_t p_index) {
  // The marks are positions in FUWUQI_POOL, not weapon types, so two weapons of the same type are
  // marked separately.
  return std::ranges::find(p_data.FUWUQI_NEW_POOL, p_index) != p_data.FUWUQI_NEW_POOL.end();
}

bool WuQiInventory::ClearNewMark(GameData& p_data, int32_t p_index) {
  const auto mark = std::ranges::find(p_data.FUWUQI_NEW_POOL, p_index);
  if (mark == p_data.FUWUQI_NEW_POOL.end()) return false;
  p_data.FUWUQI_NEW_POOL.erase(mark);
  return true;
}

bool WuQiInventory::Equip(GameDataManager& p_manager, int32_t p_index) {
  GameData& data = p_manager.gameData;
  if (p_index < 0 || static_cast<size_t>(p_index) >= data.FUWUQI_POOL.size()) {
    engine::Log::Warning("weapon {} is not among the {} owned: nothing equipped", p_index, data.FUWUQI_POOL.size());
    return false;
  }
  ClearNewMark(data, p_index);
  data.FUWUQI_ID = p_index;
  // The refit comes after FUWUQI_ID is set, so that the new choice is already in the record when
  // the ship is refreshed.
  RefitShip();
  p_manager.SaveAtFrameEnd();
  return true;
}

std::optional<BigInteger> WuQiInventory::SellEquipped(GameDataManager& p_manager) {
  GameData& data = p_manager.gameData;
  const FuWuQiProperty* const weapon = Equipped(data);
  // The last weapon can't be sold, which leaves at least one to equip afterwards.
  if (weapon == nullptr || data.FUWUQI_POOL.size() < 2) return std::nullopt;
  // Copied before the erase below, because weapon points into the list and no longer refers to the
  // sold entry after it.
  const BigInteger price = weapon->PROPERTY_SELL_PRICE;
  const int32_t sold = data.FUWUQI_ID;
  data.SetGOLD_COUNT(data.GOLD_COUNT() + price);
  data.FUWUQI_POOL.erase(data.FUWUQI_POOL.begin() + sold);
  // The marks follow their weapons: the sold one's goes, those after it move down one place.
  std::erase(data.FUWUQI_NEW_POOL, sold);
  // If weapon 2 is sold, marks 1, 2 and 4 become 1 and 3.
  for (int32_t& index : data.FUWUQI_NEW_POOL) {
    if (index > sold) --index;
  }
  // Selling weapon 3 equips weapon 2; selling weapon 0 keeps index 0, which now holds the former
  // weapon 1.
  data.FUWUQI_ID = std::max(sold - 1, 0);
  p_manager.SaveAtFrameEnd();
  RefitShip();
  return price;
}

std::vector<int32_t> WuQiInventory::DrawProperties(BoxKind p_kind) {
  // The draw is made for a three-star box too, so both kinds use the random source alike.
  const int32_t draw = engine::Random::Range(0, 100);
  size_t count = 3;
  // The draw runs from 0 to 99: 59 gives one property, 60 and 94 give two, 95 gives three.
  if (p_kind == BoxKind::Ordinary) count = draw < kOnePropertyBelow ? 1 : draw < kTwoPropertiesBelow ? 2 : 3;
  // A single property is firepower without a further draw; with two, firepower can be missing.
  if (count == 1) return {FuWuQiProperty::kFirepower};
  std::vector<int32_t> left{0, 1, 2, 3};
  std::vector<int32_t> drawn;
  while (drawn.size() < count) {
    // Each kind drawn leaves the remaining list, so no weapon gets the same kind twice. The list
    // holds four kinds and count is at most three, so it can't run empty.
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
    drawn.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return drawn;
}

std::optional<FuWuQiProperty> WuQiInventory::OpenBox(GameDataManager& p_manager, BoxKind p_kind) {
  GameData& data = p_manager.gameData;
  // Both refusals come before anything is drawn or added, so a closed box uses up no random
  // numbers.
  if (BoxCount(data, p_kind) <= 0) return std::nullopt;
  // The save keeps no more weapons than this: one more would be dropped when it is next read.
  if (data.FUWUQI_POOL.size() >= GameDataRepair::kMaxWeapons) {
    engine::Log::Warning("{} weapons owned, the most a save keeps: the box stays closed", data.FUWUQI_POOL.size());
    return std::nullopt;
  }
  const int32_t type = PlayerManager::Required().RandomGetWuQi();
  FuWuQiProperty weapon(type, DrawProperties(p_kind));
  data.FUWUQI_POOL.push_back(weapon);
  // The mark is the position just filled: with four weapons owned before, the new one is marked as
  // 4.
  data.FUWUQI_NEW_POOL.push_back(static_cast<int32_t>(data.FUWUQI_POOL.size()) - 1);
  if (p_kind == BoxKind::Ordinary) {
    data.SetBOX_COUNT(data.BOX_COUNT() - 1);
  } else {
    data.SetBOX_COUNT_3STAR(data.BOX_COUNT_3STAR() - 1);
  }
  p_manager.SaveAtFrameEnd();
  return weapon;
}

}  // namespace game
