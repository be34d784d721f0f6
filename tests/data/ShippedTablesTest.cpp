// The shipped tables: they load cleanly and hold what the game's rules need to run and to be fair.
#include "game/data/ConfigLoadManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/FileIO.h"
#include "game/core/BigInteger.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <limits>
#include <memory>
#include <set>

namespace game {
namespace {

// Every text id a screen asks the string table for.
constexpr int kTextIds[] = {4,   5,   7,   11,  13,  18,  21,  44,  45,  59,  62,  95,  97,  103, 112, 116, 117,
                            118, 119, 120, 121, 122, 123, 124, 125, 200, 217, 240, 241, 242, 243, 244, 280};
// The texts the screens fill in.
constexpr int kPatternIds[] = {59, 62, 116, 125, 200};

// The size that the last ship and level rows must reach. It is far above the 32-bit range.
const BigInteger kTrillion(std::string_view("1000000000000"));

// The tables keep large numbers as text, and comparing the texts themselves would put "9" above
// "10".
BigInteger Big(const std::string& text) { return BigInteger(std::string_view(text)); }

// Splits a comma-separated list: "1,13" gives {1, 13} and an empty text gives an empty list. A
// part that does not begin with a number becomes -1, which the range check on enemy types then
// refuses.
std::vector<int> Types(std::string_view foeid) {
  std::vector<int> types;
  while (!foeid.empty()) {
    const size_t comma = foeid.find(',');
    const std::string_view part = foeid.substr(0, comma);
    int type = -1;
    std::from_chars(part.data(), part.data() + part.size(), type);
    types.push_back(type);
    // The last part needs its own branch: npos + 1 wraps to 0, so substr would return the whole
    // rest again and the loop would not end.
    foeid = comma == foeid.npos ? std::string_view{} : foeid.substr(comma + 1);
  }
  return types;
}

// The tests read the shared tables and do not reload them; the outcome of the one load is kept in
// result_ and lines_ for the test that judges it.
class ShippedTables : public testing::Test {
 protected:
  // Loaded once for the suite, into an engine of its own.
  static void SetUpTestSuite() {
    engine_ = std::make_unique<engine::Engine>();
    // Started after the engine is up, so that the count covers the lines of the table load and not
    // those of the engine's start.
    const engine::LogCapture log;
    result_ = ConfigLoadManager::LoadLocalConfig();
    lines_ = log.Lines().size();
  }
  static void TearDownTestSuite() { engine_.reset(); }

  // Dereferences the row unchecked, so the id must exist; callers stay between 1 and Highest() or
  // take ids from there.
  static const LevelConfig& Level(int id) { return *ConfigLoadManager::levelConfig().GetData(id); }

  static inline std::unique_ptr<engine::Engine> engine_;
  static inline ConfigLoadResult result_;
  static inline size_t lines_ = 0;
};

TEST_F(ShippedTables, LoadWithoutASingleLogLineAndWithoutHoles) {
  ASSERT_TRUE(result_.ok) << result_.Message();
  EXPECT_EQ(lines_, 0u);
  // With ids counted from 1, the highest id equals the number of rows only when none is missing:
  // ids 1, 2 and 4 would give 4 against 3.
  EXPECT_EQ(ConfigLoadManager::playerConfig().Highest(),
            static_cast<int>(ConfigLoadManager::playerConfig().dict().size()));
  EXPECT_EQ(ConfigLoadManager::levelConfig().Highest(),
            static_cast<int>(ConfigLoadManager::levelConfig().dict().size()));
  EXPECT_EQ(ConfigLoadManager::goldConfig().Highest(), static_cast<int>(ConfigLoadManager::goldConfig().dict().size()));
  EXPECT_EQ(ConfigLoadManager::armsConfigM().Highest(),
            static_cast<int>(ConfigLoadManager::armsConfigM().dict().size()));
}

TEST_F(ShippedTables, NoLevelCanStall) {
  ASSERT_GE(ConfigLoadManager::levelConfig().Highest(), 300);
  for (int id = 1; id <= ConfigLoadManager::levelConfig().Highest(); ++id) {
    const LevelConfig& level = Level(id);
    SCOPED_TRACE(fmt::format("level {}", id));
    const BigInteger low = Big(level.blood_low), high = Big(level.blood_high), total = Big(level.blood_total);
    // These stop the test instead of letting it go on, because high is a divisor below and must
    // not be zero.
    ASSERT_GE(low, 1);
    ASSERT_GE(high, low);
    ASSERT_GE(total, 1);
    // The plan adds blocks of at most `high` until it reaches the total: it holds at least this many.
    const BigInteger fewestBlocks = (total + high - 1) / high + (level.bossid != 0 ? 1 : 0);
    // Number must not exceed the blocks a plan is sure to hold. For a total of 10 and a high of 4
    // that is (10 + 4 - 1) / 4 = 3, or 4 with a boss, so a Number of 5 would fail.
    EXPECT_GE(level.Number, 1);
    EXPECT_LE(BigInteger(level.Number), fewestBlocks);
    const std::vector<int> types = Types(level.foeid);
    ASSERT_FALSE(types.empty());
    for (const int type : types) EXPECT_TRUE(type >= 1 && type <= 13) << level.foeid;
    EXPECT_TRUE(level.bossid >= 0 && level.bossid <= 13);
    EXPECT_TRUE(level.type >= 0 && level.type <= 4);
    EXPECT_TRUE(level.Probability >= 0 && level.Probability <= 100);
  }
}

TEST_F(ShippedTables, LevelOneIsAFewGentleWavesOfPlainBlocks) {
  const LevelConfig& first = Level(1);
  const BigInteger attack = Big(ConfigLoadManager::playerConfig().GetData(1)->atk);

  EXPECT_EQ(first.type, 0);
  EXPECT_EQ(first.bossid, 0);
  EXPECT_LE(first.Number, 4);
  EXPECT_EQ(Types(first.foeid), std::vector<int>{1});
  // A person plays it before buying an upgrade: a block goes in a tick or two of the fresh saw.
  EXPECT_LE(Big(first.blood_high), attack * 2);
  // If each block had the lowest health, total / low would be about the number of blocks, so this
  // limits how long the level can last.
  EXPECT_LE(Big(first.blood_total) / Big(first.blood_low), 64);
}

TEST_F(ShippedTables, EveryKindComesOnARhythmAndBossesCloseEveryTenth) {
  // Steps through whole tens only; rows after the last full ten are left out of this loop.
  for (int start = 1; start + 9 <= ConfigLoadManager::levelConfig().Highest(); start += 10) {
    std::set<int> kinds;
    for (int id = start; id < start + 10; ++id) kinds.insert(Level(id).type);
    // Comparing the whole set demands each of the five kinds and at the same time refuses a kind
    // outside them.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4})) << "levels " << start << " to " << start + 9;
    const LevelConfig& tenth = Level(start + 9);
    EXPECT_EQ(tenth.type, 4) << tenth.id;
    EXPECT_NE(tenth.bossid, 0) << tenth.id;
  }
  for (const auto& [id, level] : ConfigLoadManager::levelConfig().dict()) {
    if (level.type == 1) {
      EXPECT_EQ(Types(level.foeid), std::vector<int>{13}) << id;
    }
  }
}

TEST_F(ShippedTables, EnemyTypesArriveOneAtATime) {
  // Types seen in the levels so far. insert reports true only for a type not met before, so one
  // listed twice in the same level still counts as a single newcomer.
  std::set<int> met;
  int lastArrival = 0;
  for (int id = 1; id <= ConfigLoadManager::levelConfig().Highest(); ++id) {
    const std::vector<int> types = Types(Level(id).foeid);
    int newcomers = 0;
    for (const int type : types) newcomers += met.insert(type).second ? 1 : 0;
    EXPECT_LE(newcomers, 1) << "level " << id;
    if (newcomers > 0) lastArrival = id;
  }
  // Types are limited to 1 to 13 by the stall test, so 13 different ones mean that each of them
  // appears.
  EXPECT_EQ(met.size(), 13u);
  EXPECT_LE(lastArrival, 60);
}

TEST_F(ShippedTables, EveryScenePlannedIsListedForTheLevelIssues) {
  const std::optional<std::string> readme = engine::ReadWholeFile("tools/README.md");
  ASSERT_TRUE(readme);
  for (const auto& [id, level] : ConfigLoadManager::levelConfig().dict()) {
    // The backticks are part of the search, so a scene name that is merely the beginning of a
    // longer one does not count as listed.
    EXPECT_NE(readme->find(fmt::format("`{}`", level.map_id)), std::string::npos) << level.map_id << " of level " << id;
  }
}

TEST_F(ShippedTables, ShipUpgradesOutlastPlayAndClimbIntoTheHighRanges) {
  const PlayerConfigManager& ship = ConfigLoadManager::playerConfig();
  ASSERT_GE(ship.Highest(), 500);
  // Starts at 2 because each row is compared with the one before it. Equal neighbours fail too:
  // each upgrade must bring more and cost more.
  for (int id = 2; id <= ship.Highest(); ++id) {
    const PlayerConfig& before = *ship.GetData(id - 1);
    const PlayerConfig& row = *ship.GetData(id);
    SCOPED_TRACE(fmt::format("upgrade level {}", id));
    EXPECT_GT(Big(row.atk), Big(before.atk));
    EXPECT_GT(Big(row.atkPrice), Big(before.atkPrice));
    EXPECT_GT(Big(row.shotPrice), Big(before.shotPrice));
    EXPECT_GT(row.shotSpeed, before.shotSpeed);
  }
  const PlayerConfig& last = *ship.GetData(ship.Highest());
  EXPECT_GE(Big(last.atk), kTrillion);
  EXPECT_GE(Big(last.atkPrice), kTrillion);
  EXPECT_GE(Big(last.shotPrice), kTrillion);
  const LevelConfig& lastLevel = Level(ConfigLoadManager::levelConfig().Highest());
  EXPECT_GE(Big(lastLevel.blood_low), kTrillion);
}

TEST_F(ShippedTables, GoldRowsRiseAndStayWithinTheScreensIntegerSums) {
  const GoldConfigManager& gold = ConfigLoadManager::goldConfig();
  constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
  for (int id = 1; id <= gold.Highest(); ++id) {
    const GoldConfig& row = *gold.GetData(id);
    SCOPED_TRACE(fmt::format("gold level {}", id));
    EXPECT_GE(row.glod_value, 1);
    // The 3LL makes the check itself run in 64 bits, so an oversized row fails instead of
    // wrapping. A value of 25 gives 25 + 3 * 2 = 31, since the division drops the remainder.
    EXPECT_LE(row.glod_value + 3LL * (row.glod_value / 10), kInt32Max);  // gold core bonus
    // The factor is three days of 1440 minutes. The largest gain that still fits is 497,102.
    EXPECT_LE(row.glod_gain * 4320LL, kInt32Max);                        // day-6 login reward
    // Row 1 has no row before it, but its limits have been checked above.
    if (id == 1) continue;
    const GoldConfig& before = *gold.GetData(id - 1);
    EXPECT_GT(row.glod_value, before.glod_value);
    EXPECT_GT(row.glod_gain, before.glod_gain);
    EXPECT_GT(Big(row.value_expend), Big(before.value_expend));
    EXPECT_GT(Big(row.gain_expend), Big(before.gain_expend));
  }
}

TEST_F(ShippedTables, WeaponTablesCoverEveryLevelInUseWithRisingPrices) {
  const limitConfigManager& limits = ConfigLoadManager::limitConfigM();
  int highest = 0;
  for (int type = 0; type < 10; ++type) {
    const limitConfig* row = limits.GetData(type);
    ASSERT_NE(row, nullptr) << type;
    // One weapon table serves all types, so it must reach the highest limit of either kind found
    // in any of them.
    highest = std::max({highest, row->strength_highest, row->firepower_highest});
    if (type == 6 || type == 9) {
      EXPECT_EQ(row->drop_probability, 0) << type;
    } else {
      EXPECT_GT(row->drop_probability, 0) << type;
    }
  }
  const armsConfigManager& arms = ConfigLoadManager::armsConfigM();
  ASSERT_GE(arms.Highest(), highest);
  for (int id = 2; id <= arms.Highest(); ++id) {
    const armsConfig& before = *arms.GetData(id - 1);
    const armsConfig& row = *arms.GetData(id);
    for (int type = 0; type < 10; ++type) {
      SCOPED_TRACE(fmt::format("level {} type {}", id, type));
      EXPECT_GT(Big(row.StrengthExpend(type)), Big(before.StrengthExpend(type)));
      EXPECT_GT(Big(row.Strength(type)), Big(before.Strength(type)));
      // Placed after the strength checks, which hold for this type as well; only the firepower
      // columns are skipped.
      if (type == armsConfig::kTypeWithoutFirepower) continue;
      EXPECT_GT(Big(row.FirepowerExpend(type)), Big(before.FirepowerExpend(type)));
      EXPECT_GT(Big(row.Firepower(type)), Big(before.Firepower(type)));
    }
  }
}

// The ids the screens' layouts give their texts (stringId="N").
std::set<int> LayoutTextIds() {
  std::set<int> ids;
  // Finds the attribute in the raw text without parsing the layout; group 1 holds the digits. An
  // id in single quotes or with a minus sign would not be found.
  const std::regex attribute(R"re(stringId="(\d+)")re");
  for (const auto& entry : std::filesystem::directory_iterator("assets/UI")) {
    std::ifstream file(entry.path());
    // The match iterators point into this string and into the expression, so both must be named
    // objects that outlive the loop.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator match(text.begin(), text.end(), attribute), end; match != end; ++match) {
      ids.insert(std::stoi((*match)[1]));
    }
  }
  return ids;
}

TEST_F(ShippedTables, EveryTextIdHasItsTextInBothLanguages) {
  for (const auto& [id, row] : ConfigLoadManager::stringConfig().dict()) {
    EXPECT_FALSE(row.english_text.empty()) << id;
    EXPECT_FALSE(row.chinese_text.empty()) << id;
    EXPECT_FALSE(row.traditionalchinese_text.empty()) << id;
  }
  std::set<int> used(std::begin(kTextIds), std::end(kTextIds));
  const std::set<int> layouts = LayoutTextIds();
  // Without this, a layout folder in which nothing matched would go unnoticed and the test would
  // cover the fixed list alone.
  EXPECT_FALSE(layouts.empty());
  used.insert(layouts.begin(), layouts.end());
  for (const int id : used) EXPECT_NE(ConfigLoadManager::stringConfig().GetData(id), nullptr) << "text id " << id;
  // Each of these texts needs the place for its value in both languages that are shown.
  for (const int id : kPatternIds) {
    const StringConfig& row = *ConfigLoadManager::stringConfig().GetData(id);
    EXPECT_NE(row.english_text.find("{0}"), std::string::npos) << id;
    EXPECT_NE(row.chinese_text.find("{0}"), std::string::npos) << id;
  }
}

}  // namespace
}  // namespace game
