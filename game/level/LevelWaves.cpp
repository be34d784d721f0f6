// The level's blocks: the plan made at entry, its waves, the wave routine that spawns them at the
// camera stop's spawn points (or in falling formations in gold levels), and the single spawns of
// bosses and patrol spawners.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Level.h"
#include "game/level/Path_Camera.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace game {

namespace {

constexpr int32_t kFirstBlockType = 1;
constexpr int32_t kLastBlockType = 13;
// Also the last block type, so a foeid list may name it in an ordinary level too.
constexpr int32_t kGoldBlockType = 13;
// A broken table must not plan without end: far more blocks than any level holds.
constexpr size_t kMostPlannedBlocks = 5000;
constexpr float kFormationSpacing = 1.5f;
// The rows of a formation all start at the same z; the pause between them is what lets one row
// move off before the next appears.
constexpr float kFormationRowSeconds = 0.33f;

// Type 0 is outside the range, which is what lets ParseType return 0 for text that is no number.
bool IsBlockType(int32_t p_type) { return p_type >= kFirstBlockType && p_type <= kLastBlockType; }

// The predicate takes unsigned char because std::isspace is undefined for negative values. For
// blank text the forward search stops at the end and the backward one at the beginning, so first <
// last fails and the result is empty.
std::string Trimmed(std::string_view text) {
  const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
  const auto first = std::find_if(text.begin(), text.end(), notSpace);
  const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
  return first < last ? std::string(first, last) : std::string();
}

// The whole text must be a number: "12" gives 12, while "12a", an empty text and " 3" give 0.
// std::from_chars skips no leading space, so entries are trimmed first.
int32_t ParseType(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Works in the ground plane: from (0, 0, 10) to (3, 0, 6) the difference is (3, -4) with length 5,
// giving (0.6, 0, -0.8). When both points coincide there is no direction to normalise, and
// straight down the field is used instead of dividing by zero.
engine::Vector3 UnitTowards(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector3 d = Flat(to) - Flat(from);
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  return length > 0.0f ? engine::Vector3{d.x / length, 0.0f, d.z / length} : engine::Vector3{0.0f, 0.0f, -1.0f};
}

// Without a ship this is the origin, so new blocks head for the middle of the world.
engine::Vector3 ShipPosition() {
  const PlayerManager& players = PlayerManager::Required();
  return players.player ? players.player->GetTransform().Position() : engine::Vector3{};
}

// The camera path belongs to the level's scene: a level built without one has none.
bool CameraMoving() {
  const Path_Camera* const path = Path_Camera::Instance();
  return path != nullptr && path->moving;
}

// The attack is kept as text in the table because it may outgrow the built-in integers. A missing
// row counts as 1, which still gives the boss block 100 hit points.
BigInteger ShipAttackText() {
  const int32_t level = GameDataManager::Required().gameData.PLAYER_ATK_LV;
  const PlayerConfig* const row = ConfigLoadManager::playerConfig().GetData(level);
  return row != nullptr ? BigInteger(std::string_view(row->atk)) : BigInteger(1);
}

// Rows of x offsets from x0, one formation of a gold level.
std::vector<std::vector<float>> FormationRows(int32_t p_shape) {
  const float s = kFormationSpacing;
  // Shape 2 grows from one block to seven and stays at seven for the remaining rows, 28 + 13 * 7 =
  // 119 blocks in all. Its offsets run from 0 down to -9, so the shape extends to the left of x0.
  if (p_shape == 2) {
    std::vector<std::vector<float>> wedge;
    for (int32_t i = 0; i < 20; ++i) {
      std::vector<float>& row = wedge.emplace_back();
      for (int32_t k = 0; k < std::min(i + 1, 7); ++k) row.push_back(-s * static_cast<float>(k));
    }
    return wedge;
  }
  if (p_shape == 1) return {{0.0f}, {-s, 0.0f, s}, {0.0f, -s, s, -2 * s, 2 * s}, {-s, 0.0f, s}, {-s, 0.0f, s}};
  // Starts in the middle and works outwards, so a row cut short by the end of the wave keeps its
  // centre.
  const std::vector<float> line{0.0f, -s, s, -2 * s, 2 * s};
  return {line, line, line, line, line};
}

}  // namespace

// The position is drawn at the first call, not when the plan is made, because the spawn points
// depend on where the camera path stands by then. The zero vector means "not drawn yet"; a drawn
// position is kept. Without a camera path it stays zero.
engine::Vector3 LevelManager::EnemyCreateInfo::pos() {
  if (_pos == engine::Vector3{}) {
    if (const Path_Camera* path = Path_Camera::Instance()) _pos = path->RandomEnemyPos();
  }
  return _pos;
}

// Gives 1, 3, 7, 15 and 31 for sizes 1 to 5, and nothing for a size outside them. The level's
// total is a sum of these weights, not a count of blocks.
int32_t LevelManager::RemovalWeight(int32_t p_bigLv) {
  if (p_bigLv < 1 || p_bigLv > 5) return 0;
  return (1 << p_bigLv) - 1;
}

// Turns a list such as "1, 3,x" into "1" and "3" and logs the "x". Repeated entries are kept, so a
// type listed twice is drawn twice as often.
std::vector<std::string> LevelManager::SplitEnemyTypes(const std::string& p_foeid) const {
  std::vector<std::string> types;
  size_t start = 0;
  while (start <= p_foeid.size()) {
    // When no comma is left, find returns npos, which is cut to the text's length. The last entry
    // then runs to the end, and start moves past it and stops the loop.
    const size_t comma = std::min(p_foeid.find(',', start), p_foeid.size());
    std::string entry = Trimmed(std::string_view(p_foeid).substr(start, comma - start));
    if (IsBlockType(ParseType(entry))) {
      types.push_back(std::move(entry));
    } else {
      engine::Log::Error("level {}: enemy type \"{}\" in foeid is no block type; left out", _levelConfig.id, entry);
    }
    start = comma + 1;
  }
  // DrawEnemyType indexes the pool without a check, so the list must never be empty.
  if (types.empty()) types.emplace_back("1");
  return types;
}

// The pool must hold at least one type. The upper bound of Range is exclusive, so each index from
// 0 to size - 1 can come up.
EnemyType LevelManager::DrawEnemyType() const {
  const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(_enemyTypePool.size()));
  return static_cast<EnemyType>(ParseType(_enemyTypePool[static_cast<size_t>(pick)]));
}

// Both indices count into the plan and must go back to 0 with it; ResetEnemyCreateTarget adds to
// the old target and would otherwise start too far on.
void LevelManager::ClearEnemyInfo() {
  _enemyCreateIndex = 0;
  _enemyCreateTargetIndex = 0;
  _enemy_init_pool.clear();
}

// Blocks are spawned in the order in which they are added here.
void LevelManager::AddEnemyInfo(int32_t /*p_id*/, EnemyCreateInfo p_info) {
  _enemy_init_pool.push_back(std::move(p_info));
}

// Draws blocks until their hit points reach blood_total, adds the boss, totals the weights and
// opens the first wave. It appends to the plan and advances the target, so a new level needs
// ClearEnemyInfo first.
void LevelManager::InitEnemyInfo() {
  const LevelConfig& row = _levelConfig;
  const BigInteger total(std::string_view(row.blood_total));
  const BigInteger low(std::string_view(row.blood_low));
  const BigInteger high(std::string_view(row.blood_high));
  const BigInteger one(1);
  BigInteger sum(0);
  while (sum < total && _enemy_init_pool.size() < kMostPlannedBlocks) {
    EnemyType type = DrawEnemyType();
    int32_t bigLv = engine::Random::Range(1, 5);
    if (IsGoldLevel()) {
      type = static_cast<EnemyType>(kGoldBlockType);
      bigLv = 1;
    }
    const int32_t k = engine::Random::Range(1, 10);
    // Dividing by k from 1 to 9 favours weak blocks. With low 100 and high 1000, k = 1 gives 1000,
    // k = 2 gives 550 and k = 9 gives 200.
    BigInteger hp = low + (high - low) / BigInteger(k);
    if (hp < one) hp = one;  // a block always has something to grind, and the plan always ends
    sum += hp;
    AddEnemyInfo(0, EnemyCreateInfo(type, std::move(hp), bigLv, {}));
  }
  if (sum < total) engine::Log::Error("level {}: the plan stops at {} blocks", row.id, kMostPlannedBlocks);
  if (row.bossid != 0) {
    if (IsBlockType(row.bossid)) {
      // Added after the others, so the boss is the last block of the last wave. Size 5 is beyond
      // the 1 to 4 drawn above, and its hit points do not count towards blood_total.
      AddEnemyInfo(0, EnemyCreateInfo(static_cast<EnemyType>(row.bossid), ShipAttackText() * BigInteger(100), 5, {}));
    } else {
      engine::Log::Error("level {}: bossid {} is no block type; no boss block", row.id, row.bossid);
    }
  }
  level_enemy_count_total = 0;
  for (const EnemyCreateInfo& info : _enemy_init_pool) level_enemy_count_total += RemovalWeight(info.bigLv);
  ResetEnemyCreateTarget();
}

// The wave count is kept within 1 … n, so every wave holds at least one block. Each wave before
// the last takes n / waves blocks; the wave that reaches waves × that share is the last and takes
// the rest, so a plan makes exactly its number of waves (also when n is a multiple of it).
void LevelManager::ResetEnemyCreateTarget() {
  const int32_t n = static_cast<int32_t>(_enemy_init_pool.size());
  const int32_t waves = std::clamp(_levelConfig.Number, 1, std::max(n, 1));
  // With 10 blocks and 3 waves the share is 3: the target goes to 3, then 6, and at 9 it is raised
  // to 10, so the waves hold 3, 3 and 4. An empty plan has a share of 0 and counts as its last
  // wave at once.
  const int32_t w = n / waves;
  _enemyCreateTargetIndex += w;
  Path_Camera* const path = Path_Camera::Instance();
  if (path != nullptr) path->SetEnemyCount_nextCamera();
  if (_enemyCreateTargetIndex < waves * w) return;
  _enemyCreateTargetIndex = n;
  // A plan of one wave gets here from within InitEnemyInfo, so a listener has to be attached
  // before the plan is made. The value is 1 for a level with a bossid, else 0.
  event_last_wave.SendEvent(int32_t{_levelConfig.bossid != 0 ? 1 : 0});
  if (path != nullptr) path->Next(true);
}

void LevelManager::AddEnemyTotalCount(int32_t p_bigLv) { level_enemy_count_total += RemovalWeight(p_bigLv); }

// The flag goes up before the routine starts, so the routine's own reset at its end cannot be
// overwritten. If none could be started, nobody else would lower it, so that is done here.
void LevelManager::CreateEnemy() {
  _createEnemying = true;
  wave_ = StartCoroutine(WaveRoutine());
  if (wave_ == 0) _createEnemying = false;
}

engine::Routine LevelManager::WaveRoutine() {
  // Read once at the start, because ResetEnemyCreateTarget sets the target to the plan's full size
  // just for the last wave.
  const bool lastWave = _enemyCreateTargetIndex == static_cast<int32_t>(_enemy_init_pool.size());
  if (lastWave) co_await engine::Wait(2.0f);
  if (IsGoldLevel()) {
    co_await engine::Wait(1.0f);
    while (_enemyCreateIndex < _enemyCreateTargetIndex) {
      co_await engine::Wait(0.3f);
      co_await engine::WaitWhile([] { return CameraMoving(); });
      co_await GoldFormation();
    }
  } else {
    while (_enemyCreateIndex < _enemyCreateTargetIndex) co_await OrdinarySpawn(lastWave);
  }
  // Means that the wave's blocks have all been put into play, not that they are gone.
  _createEnemying = false;
}

engine::Routine LevelManager::OrdinarySpawn(bool p_lastWave) {
  co_await engine::Wait(p_lastWave ? engine::Random::Range(0.1f, 0.2f) : engine::Random::Range(0.1f, 1.0f));
  co_await engine::WaitWhile([] { return CameraMoving(); });
  // The plan may have moved on while this spawn waited.
  if (!leveling || _enemyCreateIndex >= _enemyCreateTargetIndex ||
      static_cast<size_t>(_enemyCreateIndex) >= _enemy_init_pool.size()) {
    co_return;
  }
  // A reference, not a copy, so that the position drawn by pos() is stored in the plan. It is read
  // once into p, which serves as both the place and the start of the direction to the ship.
  EnemyCreateInfo& info = _enemy_init_pool[static_cast<size_t>(_enemyCreateIndex)];
  const engine::Vector3 p = info.pos();
  SpawnPlanned(p, UnitTowards(p, ShipPosition()), info.bigLv);
}

// Puts the planned block at the create index into play and moves the index on.
void LevelManager::SpawnPlanned(engine::Vector3 p_pos, engine::Vector3 p_dir, int32_t p_bigLv) {
  const EnemyCreateInfo& info = _enemy_init_pool[static_cast<size_t>(_enemyCreateIndex)];
  // Moved on before Create, so whatever runs inside that call already sees this block as used.
  _enemyCreateIndex += 1;
  EnemyManager::Required().Create(info.type, p_pos, p_bigLv, info.hp, p_dir);
}

engine::Routine LevelManager::GoldFormation() {
  const engine::Vector3 min = Path_Camera::MIN_WORLD_REALTIME();
  const engine::Vector3 max = Path_Camera::MAX_WORLD_REALTIME();
  const float z0 = max.z;
  const int32_t place = engine::Random::Range(0, 3);
  // Place 2 is the middle, 1 is five units in from the left edge and 0 five in from the right. The
  // widest centred row reaches 3 units to each side, which leaves 2 units to the edge.
  float x0 = place == 2 ? min.x + (max.x - min.x) * 0.5f : place == 1 ? min.x + 5.0f : max.x - 5.0f;
  if (!leveling) co_return;
  const int32_t shape = engine::Random::Range(0, 3);
  // The wedge extends to the left only, so it starts near the right edge whatever place was drawn.
  if (shape == 2) x0 = max.x - 2.0f;
  // The temporary list lives until the loop ends, also across the waits, since the loop keeps it
  // in the coroutine's frame.
  for (const std::vector<float>& row : FormationRows(shape)) {
    PlaceFormationRow(row, x0, z0);
    co_await engine::Wait(kFormationRowSeconds);
  }
  bigLv_goldLevel = std::min(bigLv_goldLevel + 1, 1);
}

// Checks the target before each block, so a formation larger than what is left of the wave stops
// in mid-row and its later rows place nothing.
void LevelManager::PlaceFormationRow(const std::vector<float>& p_offsets, float p_x0, float p_z0) {
  for (const float offset : p_offsets) {
    if (_enemyCreateIndex >= _enemyCreateTargetIndex) return;
    SpawnPlanned({p_x0 + offset, 0.0f, p_z0}, {0.0f, 0.0f, -1.0f}, bigLv_goldLevel);
  }
}

// Works beside the plan: it borrows the first planned block's hit points, or 1 without a plan, but
// moves no index and adds nothing to the level's total. The block has size 1 and a type drawn from
// the pool.
void LevelManager::SpawnSingle(engine::Vector3 p_pos, engine::Vector3 p_dir,
                               const std::vector<engine::Vector3>* p_path) {
  const BigInteger hp = _enemy_init_pool.empty() ? BigInteger(1) : _enemy_init_pool.front().hp;
  EnemyManager::Required().Create(DrawEnemyType(), p_pos, 1, hp, p_dir, p_path);
}

void LevelManager::CreateEnemy(engine::Vector3 p_pos, engine::Vector3 p_dir) { SpawnSingle(p_pos, p_dir, nullptr); }

void LevelManager::CreateEnemy(engine::Vector3 p_pos) {
  SpawnSingle(p_pos, EnemyManager::GetRandomDirection(false), nullptr);
}

// The block starts at the level manager's own position, and the path is passed on as the address
// of the caller's vector.
void LevelManager::CreateEnemy_Patrol(const std::vector<engine::Vector3>& p_path) {
  SpawnSingle(GetTransform().Position(), EnemyManager::GetRandomDirection(false), &p_path);
}

}  // namespace game
