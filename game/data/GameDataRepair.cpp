// The repairs of a loaded record, in an order that keeps indices consistent: weapons first (the
// equipped index and the "new" marks follow them), then the fills, then the indices themselves.
#include "game/data/GameDataRepair.h"

#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

// Repairs made by the pass that runs now; the manager keeps the file as loaded when there were any.
int repairsMade = 0;

// Goes through one place so that the log line and the counter stay in step. A fill that should not
// count as a repair simply does not call this.
template <typename... Args>
void Repaired(fmt::format_string<Args...> format, Args&&... args) {
  ++repairsMade;
  engine::Log::Warning("save data repaired: {}", fmt::format(format, std::forward<Args>(args)...));
}

// Both ends are included, so a high bound of -1 with a low bound of 0 admits nothing.
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Kinds outside 0 to 3 (and firepower on the type without it) dropped, repeats dropped, at most three;
// a weapon left without any gets its type's first property.
void MendProperties(FuWuQiProperty& weapon, std::string_view owner) {
  // Filters in order, keeping the first of each kind: [2, 2, 9, 1] becomes [2, 1]. The weapon's
  // type must have been checked before, since both the firepower rule and the fallback depend on
  // it.
  std::vector<int32_t> kinds;
  for (const int32_t kind : weapon.hasProperty) {
    const bool allowed =
        InRange(kind, FuWuQiProperty::kFirepower, FuWuQiProperty::kIncome) &&
        !(kind == FuWuQiProperty::kFirepower && weapon.PROPERTY_TYPE == FuWuQiProperty::kTypeWithoutFirepower);
    if (allowed && std::find(kinds.begin(), kinds.end(), kind) == kinds.end() && kinds.size() < 3) {
      kinds.push_back(kind);
    }
  }
  // The fallback list is taken from a freshly constructed weapon of the same type, so the
  // constructor's own rule decides which property that type starts with.
  if (kinds.empty()) kinds = FuWuQiProperty(weapon.PROPERTY_TYPE, {FuWuQiProperty::kFirepower}).hasProperty;
  // The filter never reorders, so the lists differ only when an entry was dropped or the fallback
  // was used. A sound weapon leaves no log line and does not raise the count.
  if (kinds == weapon.hasProperty) return;
  Repaired("{}hasProperty was [{}], now [{}]", owner, fmt::join(weapon.hasProperty, ", "), fmt::join(kinds, ", "));
  weapon.hasProperty = std::move(kinds);
}

// `owner` names whose level it is ("weapon 2: "), empty for the record's own.
void RaiseLevel(int32_t& level, std::string_view owner, std::string_view name) {
  // Only the lower bound is checked here. The upper bound depends on the table rows and is applied
  // by AgainstTables.
  if (level >= 1) return;
  Repaired("{}{} was {}, now 1", owner, name, level);
  level = 1;
}

// Digits shown in a repair line of a huge value, which would otherwise flood the log.
std::string Abridged(const BigInteger& value) {
  // The largest balance has 61 digits, so a value just beyond it is still logged in full.
  constexpr size_t kShown = 70;
  std::string text = value.ToString();
  if (text.size() <= kShown) return text;
  return fmt::format("{}... ({} digits)", text.substr(0, kShown), text.size());
}

// Negative balances become 0; balances beyond the largest become the largest, since every purchase
// and display pays for each digit.
bool MendAmount(BigInteger& amount, std::string_view owner, std::string_view name) {
  // The result tells a caller working on a copy, such as RaiseBalance, whether it has to write the
  // amount back.
  const BigInteger& most = GameDataRepair::MaxBalance();
  if (amount.Sign() >= 0 && amount <= most) return false;
  const BigInteger mended = amount.Sign() < 0 ? BigInteger(0) : most;
  // The text "10^60" is written by hand and must change together with kMaxBalanceDigits.
  Repaired("{}{} was {}, now {}", owner, name, Abridged(amount), mended.Sign() == 0 ? "0" : "10^60");
  amount = mended;
  return true;
}

// Expects a weapon whose type is already known to be valid; both callers check that first.
void MendWeapon(FuWuQiProperty& weapon, std::string_view owner) {
  MendProperties(weapon, owner);
  RaiseLevel(weapon.PROPERTY_ATK_LV, owner, "PROPERTY_ATK_LV");
  RaiseLevel(weapon.PROPERTY_STRENGTH_LV, owner, "PROPERTY_STRENGTH_LV");
  RaiseLevel(weapon.PROPERTY_COST_LV, owner, "PROPERTY_COST_LV");
  RaiseLevel(weapon.PROPERTY_EARNINGS_LV, owner, "PROPERTY_EARNINGS_LV");
  MendAmount(weapon.PROPERTY_SELL_PRICE, owner, "PROPERTY_SELL_PRICE");
}

// Drops weapons of unknown types and the overflow of an oversized list; the equipped index and
// the "new" marks move with the weapons they point at.
void MendWeaponPool(GameData& data) {
  std::vector<FuWuQiProperty> kept;
  // Maps each old position to its new one, -1 for a dropped weapon. With the middle one of three
  // dropped the map is [0, -1, 1], and an equipped index of 2 becomes 1.
  std::vector<int32_t> newIndex(data.FUWUQI_POOL.size(), -1);
  for (size_t i = 0; i < data.FUWUQI_POOL.size(); ++i) {
    FuWuQiProperty& weapon = data.FUWUQI_POOL[i];
    if (!InRange(weapon.PROPERTY_TYPE, 0, GameDataRepair::kWeaponTypes - 1)) {
      Repaired("weapon {} has type {}, outside 0 to 9; dropped", i, weapon.PROPERTY_TYPE);
      continue;
    }
    // Tested after the type check, so weapons of unknown type do not use up room. Leaving the loop
    // keeps -1 for the whole tail, which makes indices into it count as dropped.
    if (kept.size() == GameDataRepair::kMaxWeapons) {
      Repaired("{} weapons are more than {}; the rest is dropped", data.FUWUQI_POOL.size(),
               GameDataRepair::kMaxWeapons);
      break;
    }
    MendWeapon(weapon, fmt::format("weapon {}: ", i));
    newIndex[i] = static_cast<int32_t>(kept.size());
    kept.push_back(std::move(weapon));
  }
  // With nothing dropped all positions are unchanged and the indices need no mapping. The list
  // must still be put back, because its weapons were moved out in the loop.
  if (kept.size() == data.FUWUQI_POOL.size()) {
    data.FUWUQI_POOL = std::move(kept);
    return;
  }
  // An index that was already outside the old list is returned as it is. It stays outside the
  // shorter new list too, so MendEquippedWeapon still finds and reports it.
  const auto moved = [&](int32_t index) {
    return InRange(index, 0, static_cast<int32_t>(newIndex.size()) - 1) ? newIndex[index] : index;
  };
  // True only for an index that pointed at a dropped weapon. A negative saved index is left for
  // MendEquippedWeapon. Index 0 is valid even if every weapon went, since AfterLoad then adds a
  // first one.
  if (moved(data.FUWUQI_ID) < 0 && data.FUWUQI_ID >= 0) {
    Repaired("the equipped weapon {} was dropped; weapon 0 is equipped", data.FUWUQI_ID);
    data.FUWUQI_ID = 0;
  } else {
    data.FUWUQI_ID = moved(data.FUWUQI_ID);
  }
  // Marks of dropped weapons become -1 here and are removed by MendEquippedWeapon.
  for (int32_t& index : data.FUWUQI_NEW_POOL) index = moved(index);
  data.FUWUQI_POOL = std::move(kept);
}

// Having no such weapon is a valid state here; whether the login cycle needs one is decided in
// AgainstTables.
void MendDay7Weapon(GameData& data) {
  if (!data.REWARD_DAY7_WUQI) return;
  if (!InRange(data.REWARD_DAY7_WUQI->PROPERTY_TYPE, 0, GameDataRepair::kWeaponTypes - 1)) {
    Repaired("REWARD_DAY7_WUQI has type {}, outside 0 to 9; dropped", data.REWARD_DAY7_WUQI->PROPERTY_TYPE);
    data.REWARD_DAY7_WUQI.reset();
    return;
  }
  MendWeapon(*data.REWARD_DAY7_WUQI, "REWARD_DAY7_WUQI: ");
}

void MendEquippedWeapon(GameData& data) {
  // Needs a pool with at least one weapon, or index 0 would be outside it as well. AfterLoad sees
  // to that before the call.
  const auto count = static_cast<int32_t>(data.FUWUQI_POOL.size());
  if (!InRange(data.FUWUQI_ID, 0, count - 1)) {
    Repaired("FUWUQI_ID {} is outside the {} weapons owned; weapon 0 is equipped", data.FUWUQI_ID, count);
    data.FUWUQI_ID = 0;
  }
  std::vector<int32_t> marks;
  for (const int32_t index : data.FUWUQI_NEW_POOL) {
    if (InRange(index, 0, count - 1) && std::find(marks.begin(), marks.end(), index) == marks.end()) {
      marks.push_back(index);
    }
  }
  // The marks are a filtered copy in the same order, so equal sizes mean equal lists.
  if (marks.size() == data.FUWUQI_NEW_POOL.size()) return;
  Repaired("FUWUQI_NEW_POOL [{}] held indices outside the weapons or twice; now [{}]",
           fmt::join(data.FUWUQI_NEW_POOL, ", "), fmt::join(marks, ", "));
  data.FUWUQI_NEW_POOL = std::move(marks);
}

void MendChips(GameData& data) {
  std::vector<int32_t>& chips = data.HEXIN_CHIP_COUNT;
  // A missing list is a fill, not a repair, so it is neither logged nor counted.
  if (chips.empty()) {
    chips.assign(GameDataRepair::kChipSlots, 0);
    return;
  }
  if (chips.size() != GameDataRepair::kChipSlots) {
    Repaired("HEXIN_CHIP_COUNT had {} entries, now {}", chips.size(), GameDataRepair::kChipSlots);
    // The entries in front keep their values: a short list is padded with zeros, a long one loses
    // its tail.
    chips.resize(GameDataRepair::kChipSlots, 0);
  }
  for (size_t core = 0; core < chips.size(); ++core) {
    if (chips[core] >= 0) continue;
    Repaired("HEXIN_CHIP_COUNT[{}] was {}, now 0", core, chips[core]);
    chips[core] = 0;
  }
}

std::string MakeGiftCode() {
  // The code has groups of 4, 6 and 4 symbols joined by dashes, 16 characters in all. Indexing
  // relies on Range leaving out its upper bound: 35 symbols, indices 0 to 34.
  const auto symbols = [](int count) {
    std::string part;
    const auto size = static_cast<int>(GameDataManager::_num.size());
    for (int i = 0; i < count; ++i) part += GameDataManager::_num[engine::Random::Range(0, size)];
    return part;
  };
  const std::string first = symbols(4), middle = symbols(6), last = symbols(4);
  return first + "-" + middle + "-" + last;
}

void MendCores(GameData& data) {
  // Keeps the first of each valid core in the saved order, so [3, 9, 3, 5] becomes [3, 5].
  std::vector<int32_t> owned;
  for (const int32_t core : data.HEXIN_POOL) {
    if (InRange(core, 0, GameDataRepair::kCoreCount - 1) &&
        std::find(owned.begin(), owned.end(), core) == owned.end()) {
      owned.push_back(core);
    }
  }
  if (owned.size() != data.HEXIN_POOL.size()) {
    Repaired("HEXIN_POOL [{}] held unknown or repeated cores; now [{}]", fmt::join(data.HEXIN_POOL, ", "),
             fmt::join(owned, ", "));
  }
  // From here on the pool has a first entry, which both replacements of the equipped core below
  // rely on.
  if (owned.empty()) owned.push_back(0);
  data.HEXIN_POOL = std::move(owned);

  // The equipped core is checked after the pool was mended, because it must be one of the cores
  // that remain. With a pool of [3, 5] and a saved id of 9, core 3 is equipped.
  if (!InRange(data.HEXIN_ID(), 0, GameDataRepair::kCoreCount - 1)) {
    Repaired("HEXIN_ID {} is no core; core {} is equipped", data.HEXIN_ID(), data.HEXIN_POOL.front());
    data.SetHEXIN_ID(data.HEXIN_POOL.front());
  } else if (std::find(data.HEXIN_POOL.begin(), data.HEXIN_POOL.end(), data.HEXIN_ID()) == data.HEXIN_POOL.end()) {
    Repaired("HEXIN_ID {} is not an owned core; core {} is equipped", data.HEXIN_ID(), data.HEXIN_POOL.front());
    data.SetHEXIN_ID(data.HEXIN_POOL.front());
  }
}

void MendTeach(GameData& data) {
  const size_t size = data.teach.size();
  // A size within the bounds is kept: 2 entries become 4, 6 stay 6, 11 become 8. Added entries are
  // 0.
  const size_t wanted = std::clamp(size, GameDataRepair::kTeachSlots, GameDataRepair::kTeachMax);
  if (size == wanted) return;
  Repaired("teach had {} entries, now {}", size, wanted);
  data.teach.resize(wanted, 0);
}

void RaiseCount(int32_t& count, std::string_view name) {
  if (count >= 0) return;
  Repaired("{} was {}, now 0", name, count);
  count = 0;
}

template <auto Get, auto Set>
void RaisePropertyCount(GameData& data, std::string_view name) {
  // The value is reachable only through its getter and setter, so a copy is mended, and the setter
  // runs only if the copy changed.
  int32_t count = (data.*Get)();
  RaiseCount(count, name);
  if (count != (data.*Get)()) (data.*Set)(count);
}

template <auto Get, auto Set>
void RaiseBalance(GameData& data, std::string_view name) {
  // The same copy and write-back as for the counts, with the result of MendAmount in place of a
  // comparison.
  BigInteger amount = (data.*Get)();
  if (MendAmount(amount, "", name)) (data.*Set)(amount);
}

void MendCounts(GameData& data) {
  RaisePropertyCount<&GameData::BOX_COUNT, &GameData::SetBOX_COUNT>(data, "BOX_COUNT");
  RaisePropertyCount<&GameData::BOX_COUNT_3STAR, &GameData::SetBOX_COUNT_3STAR>(data, "BOX_COUNT_3STAR");
  RaiseCount(data.LOTTERY_TIMES_FREE_ADS, "LOTTERY_TIMES_FREE_ADS");
  RaiseCount(data.SHARE_TIMES_MONEY, "SHARE_TIMES_MONEY");
  RaiseBalance<&GameData::GOLD_COUNT, &GameData::SetGOLD_COUNT>(data, "GOLD_COUNT");
  RaiseBalance<&GameData::TICKETS_COUNT, &GameData::SetTICKETS_COUNT>(data, "TICKETS_COUNT");
  RaiseBalance<&GameData::DIAMOND_COUNT, &GameData::SetDIAMOND_COUNT>(data, "DIAMOND_COUNT");
  // The finiteness test is needed besides the sign test: NaN compares false with 0, and positive
  // infinity is not negative.
  if (!std::isfinite(data.MONEY_COUNT()) || data.MONEY_COUNT() < 0.0f) {
    Repaired("MONEY_COUNT was {}, now 0", data.MONEY_COUNT());
    data.SetMONEY_COUNT(0.0f);
  }
  // A day outside the cycle never comes round again: the cycle starts over.
  if (!InRange(data.DAY_LOGIN, 0, GameDataRepair::kLoginDays)) {
    Repaired("DAY_LOGIN was {}, outside 0 to 7; now 0", data.DAY_LOGIN);
    data.DAY_LOGIN = 0;
  }
  RaiseLevel(data.PLAYER_SHOTSPEED_LV, "", "PLAYER_SHOTSPEED_LV");
  RaiseLevel(data.PLAYER_ATK_LV, "", "PLAYER_ATK_LV");
  RaiseLevel(data.UNLOCK_LEVEL_COUNT, "", "UNLOCK_LEVEL_COUNT");
}

void LowerLevel(int32_t& level, int32_t highest, std::string_view owner, std::string_view name) {
  // A table without rows gives no usable bound, and lowering to it would break the minimum of 1.
  // Otherwise level 120 in a table of 100 rows becomes 100.
  if (highest < 1 || level <= highest) return;
  Repaired("{}{} was {}, beyond the table's {} rows; now {}", owner, name, level, highest, highest);
  level = highest;
}

void LowerWeaponLevels(FuWuQiProperty& weapon, std::string_view owner) {
  // Two tables bound the four levels: the arms table attack and strength, the gold table cost and
  // earnings.
  const int32_t arms = ConfigLoadManager::armsConfigM().Highest();
  const int32_t gold = ConfigLoadManager::goldConfig().Highest();
  LowerLevel(weapon.PROPERTY_ATK_LV, arms, owner, "PROPERTY_ATK_LV");
  LowerLevel(weapon.PROPERTY_STRENGTH_LV, arms, owner, "PROPERTY_STRENGTH_LV");
  LowerLevel(weapon.PROPERTY_COST_LV, gold, owner, "PROPERTY_COST_LV");
  LowerLevel(weapon.PROPERTY_EARNINGS_LV, gold, owner, "PROPERTY_EARNINGS_LV");
}

}  // namespace

int GameDataRepair::AfterLoad(GameData& data) {
  // The counter is shared by all helpers, so each pass starts it at zero and returns only its own
  // repairs.
  repairsMade = 0;
  MendWeaponPool(data);
  MendDay7Weapon(data);
  // Has to stand between its neighbours: the pool may only now have become empty, and
  // MendEquippedWeapon needs weapon 0 to exist.
  if (data.FUWUQI_POOL.empty()) data.FUWUQI_POOL.emplace_back(1, std::vector<int32_t>{FuWuQiProperty::kFirepower});
  MendEquippedWeapon(data);
  MendChips(data);
  // A code already in the record is left alone; a new one is drawn only for a record without any.
  if (data.num_yamaxun.empty()) data.num_yamaxun = MakeGiftCode();
  MendCores(data);
  MendTeach(data);
  MendCounts(data);
  return repairsMade;
}

int GameDataRepair::AgainstTables(GameData& data) {
  repairsMade = 0;
  // The tables must be loaded by now. This pass only lowers levels; the minimum of 1 was set by
  // AfterLoad.
  const int32_t ship = ConfigLoadManager::playerConfig().Highest();
  LowerLevel(data.PLAYER_SHOTSPEED_LV, ship, "", "PLAYER_SHOTSPEED_LV");
  LowerLevel(data.PLAYER_ATK_LV, ship, "", "PLAYER_ATK_LV");
  LowerLevel(data.UNLOCK_LEVEL_COUNT, ConfigLoadManager::levelConfig().Highest(), "", "UNLOCK_LEVEL_COUNT");
  for (size_t i = 0; i < data.FUWUQI_POOL.size(); ++i) {
    LowerWeaponLevels(data.FUWUQI_POOL[i], fmt::format("weapon {}: ", i));
  }
  if (data.REWARD_DAY7_WUQI) LowerWeaponLevels(*data.REWARD_DAY7_WUQI, "REWARD_DAY7_WUQI: ");
  // Day 7 would hand out a weapon that is not there.
  if (!data.REWARD_DAY7_WUQI && data.DAY_LOGIN > 1) {
    // Reached also when AfterLoad dropped a day-7 weapon of unknown type. On day 0 or 1 the record
    // may go without one.
    data.REWARD_DAY7_WUQI = DrawDay7Weapon();
    Repaired("the login cycle is at day {} without REWARD_DAY7_WUQI; a weapon of type {} was drawn", data.DAY_LOGIN,
             data.REWARD_DAY7_WUQI->PROPERTY_TYPE);
  }
  return repairsMade;
}

const BigInteger& GameDataRepair::MaxBalance() {
  // Built once, on the first call, and handed out by reference. The power is one less than the
  // digit count: 10^60 has 61 digits.
  static const BigInteger most = BigInteger::Pow10(kMaxBalanceDigits - 1);
  return most;
}

FuWuQiProperty GameDataRepair::DrawDay7Weapon() {
  const int32_t type = limitConfig::RandomType(ConfigLoadManager::limitConfigM());
  // Three draws without replacement from four kinds, out of 4, then 3, then 2 left, so the kinds
  // cannot repeat and one is always missing.
  std::vector<int32_t> left = {FuWuQiProperty::kFirepower, FuWuQiProperty::kStrength, FuWuQiProperty::kGoldValue,
                               FuWuQiProperty::kIncome};
  std::vector<int32_t> kinds;
  for (int i = 0; i < 3; ++i) {
    const auto pick = left.begin() + engine::Random::Range(0, static_cast<int>(left.size()));
    // The kind is copied before the erase, which invalidates the iterator.
    kinds.push_back(*pick);
    left.erase(pick);
  }
  return FuWuQiProperty(type, std::move(kinds));
}

}  // namespace game
