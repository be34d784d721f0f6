// The level's plan of blocks, its waves, progress, and the single spawns.
#include "engine/Time.h"
#include "engine/platform/Random.h"
#include "game/level/Path_Camera.h"
#include "tests/level/LevelWorld.h"

#include <cmath>

namespace game::level_test {
namespace {

using Waves = LevelWorld;

// Builds a table row with fixed hit points of 10 to 20 per block, so that a test varies only what
// it is about: the level type, the block types, the boss, the total hit points and the number of
// waves. A total of "0" plans no ordinary blocks.
LevelConfig Row(int32_t type, const char* foeid, int32_t bossid, const char* total, int32_t waves) {
  LevelConfig row;
  row.id = 9;
  row.type = type;
  row.map_id = "map_normal_01";
  row.blood_low = "10";
  row.blood_high = "20";
  row.foeid = foeid;
  row.bossid = bossid;
  row.blood_total = total;
  row.Number = waves;
  row.Probability = 10;
  return row;
}

// Plans a level without entering it. The row and the type pool must be set before InitEnemyInfo
// reads them, and the old plan is cleared first so that its blocks and counts do not add to the
// new one.
void Plan(LevelManager& level, const LevelConfig& row) {
  level.SetlevelConfig(row);
  level._enemyTypePool = {"1", "4"};
  level.ClearEnemyInfo();
  level.InitEnemyInfo();
}

TEST_F(Waves, APlanReachesTheTotalWithHitPointsBetweenLowAndHigh) {
  Plan(*level, Row(0, "1,4", 0, "300", 3));
  // With at most 20 hit points each, a total of 300 takes at least 15 blocks. The sum may pass the
  // total but not stay below it.
  BigInteger sum(0);
  int32_t weights = 0;
  for (const LevelManager::EnemyCreateInfo& info : level->_enemy_init_pool) {
    EXPECT_GE(info.hp, BigInteger(10));
    EXPECT_LE(info.hp, BigInteger(20));
    EXPECT_GE(info.bigLv, 1);
    EXPECT_LE(info.bigLv, 4);
    EXPECT_TRUE(info.type == EnemyType::Enemy01 || info.type == EnemyType::Enemy04);
    sum += info.hp;
    // The expected removals count what a block will split into, not just the block itself, so the
    // level's total is the sum of the weights and not the size of the plan.
    weights += LevelManager::RemovalWeight(info.bigLv);
  }
  EXPECT_GE(sum, BigInteger(300));
  EXPECT_EQ(level->level_enemy_count_total, weights);
}

TEST_F(Waves, GoldLevelsPlanOnlySmallGoldBlocks) {
  // The pool still offers types 1 and 4; level type 1 must overrule it.
  Plan(*level, Row(1, "1,4", 0, "300", 3));
  for (const LevelManager::EnemyCreateInfo& info : level->_enemy_init_pool) {
    EXPECT_EQ(info.type, EnemyType::Enemy13);
    EXPECT_EQ(info.bigLv, 1);
  }
}

TEST_F(Waves, ABossLevelWithNothingElseIsOneWaveOfTheBossBlock) {
  struct LastWave {
    // Starts at -1, so a wave that is never announced cannot be mistaken for one announced with or
    // without a boss.
    int32_t heard = -1;
    void Heard(int32_t p_boss) { heard = p_boss; }
  } lastWave;
  // The listener is added first because the announcement already comes while the plan is made.
  level->event_last_wave.AddListener(Delegate<int32_t>(&lastWave, &LastWave::Heard));
  Plan(*level, Row(4, "1", 3, "0", 1));
  ASSERT_EQ(level->_enemy_init_pool.size(), 1u);
  const LevelManager::EnemyCreateInfo& boss = level->_enemy_init_pool.front();
  EXPECT_EQ(boss.type, EnemyType::Enemy03);
  EXPECT_EQ(boss.bigLv, 5);
  const BigInteger atk(std::string_view(ConfigLoadManager::playerConfig().GetData(Data().PLAYER_ATK_LV)->atk));
  EXPECT_EQ(boss.hp, atk * BigInteger(100));
  // The index is one past the wave's last block. With one block in the plan, 1 means that this
  // wave is also the last.
  EXPECT_EQ(level->_enemyCreateTargetIndex, 1);
  // A size 5 block splits down to size 1: 1 + 2 + 4 + 8 + 16 = 31 removals.
  EXPECT_EQ(level->level_enemy_count_total, 31);
  EXPECT_EQ(lastWave.heard, 1) << "the last wave is announced, with its boss";
}

// Where each wave ends, wave after wave, until the plan is spent.
std::vector<int32_t> WaveEnds(LevelManager& level) {
  // Starts from the index where the level stands now, so a wave that was already cut is not in the
  // result.
  std::vector<int32_t> ends;
  const auto n = static_cast<int32_t>(level._enemy_init_pool.size());
  // The second condition ends the loop if the index ever stops moving; one surplus entry then
  // makes the comparison fail instead of hanging the test.
  while (level._enemyCreateTargetIndex < n && ends.size() <= level._enemy_init_pool.size()) {
    level.ResetEnemyCreateTarget();
    ends.push_back(level._enemyCreateTargetIndex);
  }
  return ends;
}

TEST_F(Waves, APlanMakesExactlyItsNumberOfWavesTheLastTakingTheRest) {
  struct Case {
    int32_t blocks;
    int32_t number;
    std::vector<int32_t> ends;
  };
  // The wave size is blocks divided by number, rounded down, and the last wave takes the
  // remainder: 10 in 3 gives 3, 3 and 4, while 8 in 3 gives 2, 2 and 4.
  const Case cases[] = {
      {10, 3, {3, 6, 10}}, {9, 3, {3, 6, 9}},      {8, 3, {2, 4, 8}},    {6, 2, {3, 6}},
      {5, 1, {5}},         {12, 4, {3, 6, 9, 12}}, {4, 9, {1, 2, 3, 4}},  // more waves than blocks: one each
  };
  for (const Case& c : cases) {
    level->SetlevelConfig(Row(0, "1", 0, "0", c.number));
    level->ClearEnemyInfo();
    // The blocks are added by hand, so their number is exact and does not depend on random hit
    // points.
    for (int i = 0; i < c.blocks; ++i) level->AddEnemyInfo(0, {EnemyType::Enemy01, BigInteger(5), 1, {}});
    EXPECT_EQ(WaveEnds(*level), c.ends) << c.blocks << " blocks in " << c.number << " waves";
  }
}

TEST_F(Waves, TheShippedLevelsGetTheirTablesNumberOfWaves) {
  int plans = 0;
  for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    // The size of a plan depends on random draws, so each row is planned under five seeds.
    engine::Random::InitState(seed);
    for (int32_t id = 1; id <= 100; ++id) {
      const LevelConfig* const row = ConfigLoadManager::levelConfig().GetData(id);
      ASSERT_NE(row, nullptr) << id;
      level->SetlevelConfig(*row);
      level->_enemyTypePool = {"1", "4"};
      level->ClearEnemyInfo();
      level->InitEnemyInfo();  // plans and cuts the first wave
      const auto n = static_cast<int32_t>(level->_enemy_init_pool.size());
      // InitEnemyInfo has already cut the first wave, so its end is entered here and WaveEnds adds
      // the remaining ones.
      std::vector<int32_t> ends{level->_enemyCreateTargetIndex};
      for (const int32_t end : WaveEnds(*level)) ends.push_back(end);
      // The table's number holds only between 1 and the number of blocks: 9 waves for 4 blocks
      // become 4, and an empty plan still counts as one wave.
      EXPECT_EQ(static_cast<int32_t>(ends.size()), std::clamp(row->Number, 1, std::max(n, 1)))
          << "level " << id << ", seed " << seed << ": " << n << " blocks";
      ++plans;
    }
  }
  EXPECT_EQ(plans, 500);
}

TEST_F(Waves, AWaveCountOutsideTheBlockCountStillGivesBlocksInEveryWave) {
  struct Case {
    int32_t number;
    int32_t firstWaveEnd;
  };
  // Zero and negative numbers act as one wave that takes the four blocks. Nine is cut down to four
  // waves, so the first ends after one block.
  for (const Case c : {Case{0, 4}, Case{-2, 4}, Case{9, 1}}) {
    level->SetlevelConfig(Row(0, "1", 0, "0", c.number));
    level->ClearEnemyInfo();
    for (int i = 0; i < 4; ++i) level->AddEnemyInfo(0, {EnemyType::Enemy01, BigInteger(5), 1, {}});
    level->ResetEnemyCreateTarget();
    EXPECT_EQ(level->_enemyCreateTargetIndex, c.firstWaveEnd) << "Number " << c.number;
  }
}

// The game time at which each block of the running wave came into play.
std::vector<double> SpawnTimes(LevelWorld& world, EnemyManager& enemies, size_t count, double seconds) {
  std::vector<double> times;
  // Counting starts at zero, so blocks already in the cache are recorded on the first check as
  // well. The caller has to ask for that many more and drop them afterwards.
  size_t seen = 0;
  world.RunUntil(
      [&] {
        const size_t now = enemies._enemysCache.size();
        // Several blocks can arrive between two checks; each gets its own entry with the same
        // time.
        for (; seen < now; ++seen) times.push_back(engine::Time::GameTime());
        return times.size() >= count;
      },
      seconds);
  return times;
}

TEST_F(Waves, TheLastWaveWaitsTwoSecondsThenComesFast) {
  struct Case {
    int32_t waves;
    double firstAfter;  // at least
    double gapLow, gapHigh;
  };
  // One wave is the last at once; of two, the first is an ordinary one.
  for (const Case c : {Case{1, 2.0, 0.1, 0.2}, Case{2, 0.1, 0.1, 1.0}}) {
    level->SetlevelConfig(Row(0, "1", 0, "0", c.waves));
    level->ClearEnemyInfo();
    // The huge hit points keep blocks from dying during the measurement, since a death could
    // change the cache that is being counted.
    for (int i = 0; i < 8; ++i) level->AddEnemyInfo(0, {EnemyType::Enemy01, BigInteger(1000000), 1, {}});
    level->ResetEnemyCreateTarget();
    level->leveling = true;
    // Counted before CreateEnemy, so that blocks left from earlier are not taken for part of this
    // wave.
    const size_t before = enemies->_enemysCache.size();
    const double start = engine::Time::GameTime();
    level->CreateEnemy();
    // The first wave starts at block 0, so its end index is also its size: 8 blocks for one wave,
    // 4 for two.
    const size_t wave = static_cast<size_t>(level->_enemyCreateTargetIndex);
    std::vector<double> times = SpawnTimes(*this, *enemies, before + wave, 20.0);
    // The first entries belong to the older blocks, so what remains is one time for each block of
    // this wave.
    times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(times.size(), wave) << c.waves << " waves";
    EXPECT_GE(times.front() - start, c.firstAfter) << c.waves << " waves";
    for (size_t i = 1; i < times.size(); ++i) {
      const double gap = times[i] - times[i - 1];
      EXPECT_GE(gap, c.gapLow - 0.04) << c.waves << " waves, block " << i;  // waits end on frames
      EXPECT_LE(gap, c.gapHigh + 0.04) << c.waves << " waves, block " << i;
    }
    // Clears the field so that the next case starts without this one's blocks.
    KillEverything();
    Step(0.5);
  }
}

TEST_F(Waves, AGoldFormationFallsFromTheTopEdgeOnItsGridAndTheNextIsBigger) {
  level->SetlevelConfig(Row(1, "1", 0, "0", 1));
  level->ClearEnemyInfo();
  for (int i = 0; i < 60; ++i) level->AddEnemyInfo(0, {EnemyType::Enemy13, BigInteger(1000000), 1, {}});
  level->ResetEnemyCreateTarget();
  level->leveling = true;
  // Sets the formation size to a known start, so that one step up can be told exactly: from -3 to
  // -2.
  level->bigLv_goldLevel = -3;
  const size_t before = enemies->_enemysCache.size();
  level->CreateEnemy();
  // The first row of the first formation: what comes into play in its first frame.
  ASSERT_TRUE(RunUntil([&] { return enemies->_enemysCache.size() > before; }, 5.0));
  // The edge is read in the same frame as the spawn, because the view can move with the camera.
  const float top = Path_Camera::MAX_WORLD_REALTIME().z;
  std::vector<float> xs;
  for (size_t i = before; i < enemies->_enemysCache.size(); ++i) {
    const Enemy& block = *enemies->_enemysCache[i];
    EXPECT_EQ(block.type(), EnemyType::Enemy13);
    EXPECT_EQ(block.direction(), (engine::Vector3{0.0f, 0.0f, -1.0f})) << "straight down the screen";
    EXPECT_NEAR(block.GetTransform().Position().z, top, 0.3f) << "from the top edge";
    xs.push_back(block.GetTransform().Position().x);
  }
  for (const float x : xs) {
    // Distances are measured from the first block of the row, so the grid may start anywhere: a
    // block 3.0 further on is 2 steps away, and one 2.0 away would fail.
    const float steps = (x - xs.front()) / 1.5f;
    EXPECT_NEAR(steps, std::round(steps), 0.02f) << "on the 1.5 grid";
  }
  ASSERT_TRUE(RunUntil([&] { return level->bigLv_goldLevel > -3; }, 10.0));
  EXPECT_EQ(level->bigLv_goldLevel, -2) << "the next formation one size up";
  level->leveling = false;
}

TEST_F(Waves, AnEmptyPlanCountsAsItsLastWaveSpawned) {
  // No total and no boss give an empty plan. Its end index 0 equals its size 0, which is the same
  // condition that marks the last wave of a filled plan.
  Plan(*level, Row(0, "1", 0, "0", 2));
  EXPECT_TRUE(level->_enemy_init_pool.empty());
  EXPECT_EQ(level->_enemyCreateTargetIndex, 0);
  EXPECT_EQ(level->level_enemy_count_total, 0);
}

TEST_F(Waves, ProgressIsTheLargestShareWhoseCeilingTheDeathsReach) {
  struct Case {
    int32_t total;
    int32_t deaths;
    int32_t progress;
  };
  // A share p is reached when total * p / 100, rounded up, is not above the deaths. For 6 of 7, 85
  // gives 5.95, so 6 are needed, but 86 gives 6.02 and needs 7: the progress is 85. With a total
  // of 0 no deaths are needed, so it is 100.
  for (const Case c :
       {Case{7, 6, 85}, Case{7, 7, 100}, Case{40, 10, 25}, Case{40, 0, 0}, Case{3, 1, 33}, Case{0, 0, 100}}) {
    level->level_enemy_count_total = c.total;
    level->Setenemy_count_death(c.deaths);
    EXPECT_EQ(level->levelProgress(), c.progress) << c.deaths << " of " << c.total;
  }
}

TEST_F(Waves, TheExpectedRemovalsGrowOnlyForSizeLevelsOneToFive) {
  level->level_enemy_count_total = 10;
  // Sizes outside 1 to 5 must leave the total alone, both just past the ends and below zero.
  for (const int32_t lv : {0, 6, -1}) level->AddEnemyTotalCount(lv);
  EXPECT_EQ(level->level_enemy_count_total, 10);
  // A size 2 block counts three times, once for itself and once for each half: 10 + 3 = 13.
  level->AddEnemyTotalCount(2);
  EXPECT_EQ(level->level_enemy_count_total, 13);
}

TEST_F(Waves, EnemyTypesAreTrimmedAndBadEntriesLeftOut) {
  // Spaces round a number are dropped. The word, the empty entry and the number 99 are left out
  // without spoiling their neighbours.
  EXPECT_EQ(level->SplitEnemyTypes(" 3 , x,4,,99"), (std::vector<std::string>{"3", "4"}));
  // When no entry is left the list falls back to type 1, so a level still has something to spawn.
  EXPECT_EQ(level->SplitEnemyTypes("x"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(level->SplitEnemyTypes("13"), (std::vector<std::string>{"13"}));
}

TEST_F(Waves, ThePlannedBlockKeepsTheSpawnPointItGotFirst) {
  // A running level gives the camera view from which a spawn point can be chosen.
  Enter(6);
  Step(0.3);
  LevelManager::EnemyCreateInfo info(EnemyType::Enemy01, BigInteger(5), 1, {});
  // The block was planned without a place, so the first call chooses one and the second must
  // return the same point instead of choosing again.
  const engine::Vector3 first = info.pos();
  EXPECT_NE(first, engine::Vector3{});
  EXPECT_EQ(info.pos(), first);
}

}  // namespace
}  // namespace game::level_test
