// Levels come in tens: normal levels, one special, one small boss, one gold level, and a boss
// closing the ten. Hit points follow the modelled player's attack; enemy types arrive one by one.
#include "tools/tables/LevelTable.h"

#include "tools/tables/Balance.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <fmt/format.h>

namespace tools {
namespace {

enum Kind { kNormal = 0, kGold = 1, kSpecial = 2, kSmallBoss = 3, kBoss = 4 };

Kind KindOf(int level) {
  switch (level % 10) {
    case 0:
      return kBoss;
    case 4:
      return kSpecial;
    case 5:
      return kSmallBoss;
    case 7:
      return kGold;
    default:
      return kNormal;
  }
}

// The level at which each enemy type first appears (type 13 is the gold block of gold levels).
struct Arrival {
  int type;
  int level;
};
constexpr std::array<Arrival, 12> kArrivals = {{
    {1, 1},
    {4, 3},
    {3, 6},
    {6, 8},
    {2, 11},
    {10, 14},
    {5, 18},
    {12, 22},
    {7, 26},
    {11, 36},
    {9, 41},
    {8, 46},  // the bomber last: its blast is the hardest thing for a person to keep off
}};
constexpr int kGoldBlock = 13;
// Types that make a level harder to read: special levels lean on them.
constexpr std::array<int, 8> kTricky = {2, 5, 7, 8, 9, 10, 11, 12};
// A bomber's blast, a slowing block's hold on the ship, a fast block, a star's clump or a spawner's
// brood, and the closing block's pieces together are more than a person keeps off.
constexpr std::array<int, 5> kNotBeforeABoss = {4, 5, 8, 9, 11};
// Its copies walk to the ship, pile up behind a scene's bounce wall and copy themselves faster than a
// person gets round to them: kept out of the scenes that hold one.
constexpr int kCopier = 7;
// The closing boss block is the homing block: its thirty-one pieces come to the saw, while a plain
// block's drift about the field and catch a late hand from the side. Pieces that speed up (3, 4), heal
// (2, 6), copy themselves (7), multiply (11, 12), slow the ship (5) or explode (8) are more than a
// person keeps off.
constexpr int kBossBlock = 10;

std::vector<int> Available(int level) {
  std::vector<int> types;
  for (const Arrival& arrival : kArrivals) {
    if (arrival.level <= level) types.push_back(arrival.type);
  }
  return types;
}

bool ClosesWithBoss(Kind kind) { return kind == kSmallBoss || kind == kBoss; }
bool HasBounceWall(Kind kind) { return kind == kSpecial || kind == kBoss; }

// The newest type is featured for five levels; the rest of the mix rotates through the others. A
// level that closes with a boss holds none of the types that crowd a boss fight, a scene with a bounce
// wall never the copier.
std::vector<int> Mix(int level, Kind kind) {
  std::vector<int> available = Available(level);
  if (ClosesWithBoss(kind)) {
    std::erase_if(available,
                  [](int type) { return std::ranges::find(kNotBeforeABoss, type) != kNotBeforeABoss.end(); });
  }
  if (HasBounceWall(kind)) std::erase(available, kCopier);
  std::vector<int> pool = available;
  if (kind == kSpecial) {
    std::erase_if(pool, [](int type) { return std::find(kTricky.begin(), kTricky.end(), type) == kTricky.end(); });
    if (pool.empty()) pool = available;
  }
  const size_t size = std::min<size_t>(pool.size(), std::min(2 + level / 20, 5));
  std::vector<int> mix;
  const Arrival& newest = kArrivals[Available(level).size() - 1];
  if (level - newest.level < 5 && std::ranges::find(pool, newest.type) != pool.end()) mix.push_back(newest.type);
  for (size_t step = 0; mix.size() < size; ++step) {
    const int type = pool[(static_cast<size_t>(level) * 7 + step) % pool.size()];
    if (std::find(mix.begin(), mix.end(), type) == mix.end()) mix.push_back(type);
  }
  std::sort(mix.begin(), mix.end());
  return mix;
}

// How much longer a block of a type keeps a person busy than a plain one: the slowing block holds
// the ship back while near, the copier and the spawner add blocks, the triple splitter pieces, the
// star clumps blocks together, and a bomber's blast is waited out; the sprinter comes to the saw.
double BusyWeight(int type) {
  switch (type) {
    case 3:
      return 0.85;
    case 5:
      return 2.5;
    case 7:
      return 1.75;
    case 8:
      return 2.0;
    case 9:
      return 1.3;
    case 10:
    case 12:
      return 1.1;
    case 11:
      return 1.25;
    default:
      return 1.0;
  }
}

// A level plans as many plain blocks' worth of work as its shape says, whatever its types; but never
// so few blocks that a quick player is through in a few seconds.
int BusyBlocks(int plainBlocks, const std::vector<int>& mix) {
  constexpr double kMostWeight = 1.7;
  double weight = 0.0;
  for (const int type : mix) weight += BusyWeight(type);
  weight = std::min(weight / static_cast<double>(mix.size()), kMostWeight);
  return std::max(3, static_cast<int>(std::lround(plainBlocks / weight)));
}

std::string SceneOf(int level, Kind kind) {
  const int decade = (level - 1) / 10;
  switch (kind) {
    case kGold:
      return fmt::format("map_gold_0{}", 1 + decade % 2);
    case kSpecial:
      return fmt::format("map_special_0{}", 1 + decade % 2);
    case kSmallBoss:
      return fmt::format("map_smallboss_0{}", 1 + decade % 2);
    case kBoss:
      return std::array{"map_boss_01", "map_boss_02", "map_boss_05"}[decade % 3];
    case kNormal:
      break;
  }
  return fmt::format("map_normal_0{}", 1 + (level - 1) % 4);
}

struct Shape {
  double low, high;  // block hit points in ticks of the modelled player's saw
  int blocks;        // blocks the total is planned for
  int waves;
  int probability;
};

Shape ShapeOf(int level, Kind kind) {
  // A first, gentle taste: blocks never hurt here. Counted in the fresh ship's ticks, so it lasts
  // well over a minute for a person who plays at once; four waves keep it over half a minute for a
  // ship upgraded with the login reward.
  if (level == 1) return {1.0, 2.0, 36, 4, 30};
  // A player who learned there that blocks pass harmlessly meets them here one at a time, each gone
  // in a tick of the fresh saw; the camera's stops between them keep it over half a minute for a
  // ship upgraded with the login reward.
  if (level == 2) return {1.0, 1.0, 12, 12, 12};
  // Enough blocks that a level lasts half a minute or more at the modelled player's pace, and no more
  // than a person clears in a minute and a half: later levels grow harder, not longer.
  Shape shape{2.0 + level / 50.0, 4.0 + level / 20.0, std::min(21 + level / 5, 26), std::min(5 + level / 40, 8), 12};
  switch (kind) {
    case kGold:
      return {1.5, 3.0, std::min(215 + level / 2, 275), 4, 5};
    case kSpecial:  // tricky types only: fewer blocks keep it as long as the others
      shape.blocks = shape.blocks * 4 / 5;
      shape.waves += 1;
      shape.probability = 20;
      return shape;
    case kSmallBoss:
      // Half the ordinary blocks: the closing block's pieces crowd the field enough, and the level
      // still lasts half a minute for a quick player.
      shape.blocks = std::max(3, shape.blocks / 2);
      shape.probability = 15;
      return shape;
    case kBoss:
      // The scene's boss takes three times the total on top: weaker blocks keep that fight short,
      // and two fifths of them still pay for the next upgrade.
      shape.low /= 2.0;
      shape.high /= 2.0;
      shape.blocks = std::max(3, shape.blocks * 2 / 5);
      shape.probability = 15;
      return shape;
    case kNormal:
      break;
  }
  return shape;
}

}  // namespace

TableWriter LevelTable::Build() {
  TableWriter table("LevelConfig");
  for (int level = 1; level <= Balance::kLevels; ++level) {
    const Kind kind = KindOf(level);
    const std::vector<int> mix = kind == kGold ? std::vector<int>{kGoldBlock} : Mix(level, kind);
    const Shape shape = ShapeOf(level, kind);
    // A small boss level lasts as long as its closing block's fight, whatever else it holds.
    const int blocks = kind == kSmallBoss ? shape.blocks : BusyBlocks(shape.blocks, mix);
    // Hit points follow the modelled player's damage per second, so faster saws do not shorten levels.
    const double attack = Balance::TickDamage(level);
    const game::BigInteger low = Balance::Round3(attack * shape.low);
    const game::BigInteger high = std::max(low, Balance::Round3(attack * shape.high));
    const game::BigInteger total = Balance::Round3(attack * (shape.low + shape.high) / 2.0 * blocks);
    // Never more waves than the fewest blocks the plan can hold, or a wave would stay empty.
    const game::BigInteger fewestBlocks = total / high;
    const int waves = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(shape.waves, *fewestBlocks.ToInt64())));
    const bool closingBoss = ClosesWithBoss(kind);
    table.Add({{"id", fmt::format("{}", level)},
               {"type", fmt::format("{}", static_cast<int>(kind))},
               {"map_id", SceneOf(level, kind)},
               {"blood_low", low.ToString()},
               {"blood_high", high.ToString()},
               {"foeid", fmt::format("{}", fmt::join(mix, ","))},
               {"bossid", fmt::format("{}", closingBoss ? kBossBlock : 0)},
               {"blood_total", total.ToString()},
               {"Number", fmt::format("{}", waves)},
               {"Probability", fmt::format("{}", shape.probability)}});
  }
  return table;
}

}  // namespace tools
