// The whole simulation at a heavy moment of a level (400 blocks, 500 weapon bullets and 100 coins in
// flight, the ship grinding), as a share of the 16.67 ms frame budget and with the heap allocations a
// frame makes, also with the busiest weapon (the missiles at full strength) firing and a woken boss
// attacking, and with twice the blocks on the same field; and a whole level played by the autopilot,
// as game seconds per wall second, a boss level with the missiles too.
#include "AutoPilot.h"
#include "Autoplay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "game/core/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/BossBase.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/Path_Camera.h"
#include "game/player/BulletPool.h"
#include "game/player/BulletUpdater.h"
#include "game/player/PatternBullet.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/WuQi.h"
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

#include "bench/FrameBudget.h"

// Every heap allocation of this program passes here; the frames measured count theirs.
namespace {
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (countingAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kBlocks = 400;
constexpr int kBullets = 500;
constexpr int kCoins = 100;
// A weapon bullet that hurts nothing and is never released by a block: the load stays as it is.
constexpr const char* kBullet = "Bullet/PlayerBulletWuQiBullet006";
// The busiest weapon: four launchers of homing area missiles, at the strength of the shortest cadence.
constexpr int32_t kMissiles = 4;
constexpr int32_t kFullStrength = 40;
constexpr int32_t kPlainLevel = 6;
constexpr int32_t kBossLevel = 10;

// What a case plays: the level, whether the missiles are equipped and the level's boss is woken, and
// how many blocks crowd the field.
struct BenchCase {
  int32_t level;
  bool missilesAndBoss;
  int blocks = kBlocks;
};
constexpr BenchCase kCases[] = {{kPlainLevel, false}, {kBossLevel, true}, {kPlainLevel, false, 2 * kBlocks}};

void EquipMissiles() {
  game::GameData& data = game::GameDataManager::Instance()->gameData;
  game::FuWuQiProperty missiles(kMissiles, {});
  missiles.PROPERTY_STRENGTH_LV = kFullStrength;
  data.FUWUQI_POOL = {missiles};
  data.FUWUQI_ID = 0;
  game::PlayerManager::Instance()->RefreshWuQi();
}

// Wakes the level's boss with hit points that outlast the measure, so that it keeps attacking.
game::BossBase* WakeBoss() {
  game::LevelManager& level = *game::LevelManager::Instance();
  game::BossBase* const boss = level.levelCache->GetGameObject().GetComponentInChildren<game::BossBase>();
  if (boss == nullptr) return nullptr;
  level.event_boss_come.SendEvent();
  boss->SetHp(game::BigInteger(std::string_view("1000000000000000000")));
  return boss;
}

engine::Vector3 RandomFieldPoint() {
  const engine::Vector3 min = game::Path_Camera::MIN_WORLD_REALTIME();
  const engine::Vector3 max = game::Path_Camera::MAX_WORLD_REALTIME();
  return {engine::Random::Range(min.x, max.x), 0.0f, engine::Random::Range(min.z, max.z)};
}

void RegisterBullet() {
  engine::Resources::RegisterTemplate(kBullet, [](engine::GameObject& root) {
    root.SetLayer(game::PhysicsLayers::kBullet);
    root.AddComponent<game::PatternBullet>();
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetTrigger(true);
  });
}

// The kinds of block that keep their number: the copier, the bomber, the star and the spawner would
// change the load they are measured under.
constexpr int kSteadyTypes[] = {1, 2, 3, 4, 5, 6, 10, 12};

// Keeps the field as busy as the heavy moment: blocks that cannot die, bullets and coins topped up.
class HeavyMoment {
 public:
  explicit HeavyMoment(int blocks) : blocks_(blocks) {}
  void TopUp() {
    game::EnemyManager& enemies = *game::EnemyManager::Instance();
    while (enemies.activeEnemyCount() < blocks_) {
      const int type = kSteadyTypes[enemies.activeEnemyCount() % std::size(kSteadyTypes)];
      enemies.Create(static_cast<game::EnemyType>(type), RandomFieldPoint(), 1 + enemies.activeEnemyCount() % 4,
                     game::BigInteger(std::string_view("1000000000000000")),
                     game::EnemyManager::GetRandomDirection(true));
    }
    game::BulletUpdater& updater = *game::BulletUpdater::Instance();
    while (updater.BulletCount() < kBullets + coinsInFlight_) {
      const game::BulletShot shot{
          .speed = 6.0f, .angle = engine::Random::Range(0.0f, 360.0f), .axisMove = game::AXIS::X_AND_Z};
      game::BulletPool::Instance()->GetBullet(kBullet, RandomFieldPoint(), engine::Quaternion::Identity())->Shot(shot);
    }
  }
  void LaunchCoins() {
    game::GoldAnimation::Instance()->CreateGold(RandomFieldPoint(), kCoins, game::BigInteger(kCoins));
    coinsInFlight_ = kCoins;
  }

 private:
  int blocks_;
  int coinsInFlight_ = 0;
};

void BM_HeavyLevelFrame(benchmark::State& state) {
  const BenchCase bench = kCases[state.range(0)];
  engine::Resources::SetAssetRoot(GEARFALL_SOURCE_ASSETS);
  engine::TempFolder data;
  engine::Engine engine(engine::EngineOptions{.dataFolder = data.Path()});
  game::GameScene::RegisterResources();
  RegisterBullet();
  game::GameScene::Build();
  engine.StepFrame();
  if (bench.missilesAndBoss) EquipMissiles();
  game::LevelManager::Instance()->EnterLevel(bench.level);
  engine.RunSeconds(0.5);
  const game::BossBase* const boss = bench.missilesAndBoss ? WakeBoss() : nullptr;
  if (bench.missilesAndBoss && boss == nullptr) {
    state.SkipWithError("the boss level has no boss");
    return;
  }
  game::Player& ship = *game::PlayerManager::Instance()->player;
  ship.wuAnimation->SetActive(true);  // the shield: the ship survives the crowd
  HeavyMoment moment(bench.blocks);
  moment.TopUp();
  moment.LaunchCoins();
  for (int i = 0; i < 30; ++i) engine.StepFrame();  // contacts settle, pools warm up
  double seconds = 0.0;
  allocations = 0;
  for (auto _ : state) {
    moment.TopUp();
    const auto begin = std::chrono::steady_clock::now();
    countingAllocations = true;
    engine.StepFrame();
    countingAllocations = false;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  bench::ReportFrameBudgetShare(state, seconds / static_cast<double>(state.iterations()));
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["blocks"] = game::EnemyManager::Instance()->activeEnemyCount();
  state.counters["bullets_and_coins"] = game::BulletUpdater::Instance()->BulletCount();
  state.counters["ms_per_frame"] = 1000.0 * seconds / static_cast<double>(state.iterations());
  if (boss != nullptr) state.counters["boss_awake"] = boss->aiActive ? 1.0 : 0.0;
}
BENCHMARK(BM_HeavyLevelFrame)->Arg(0)->Arg(1)->Arg(2)->ArgName("case")->Unit(benchmark::kMicrosecond)->Iterations(600);

// A whole level played by the autopilot, from a fresh save.
void BM_WholeLevelHeadless(benchmark::State& state) {
  const BenchCase bench = kCases[state.range(0)];
  engine::Resources::SetAssetRoot(GEARFALL_SOURCE_ASSETS);
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    engine::TempFolder data;
    engine::Engine engine(engine::EngineOptions{.dataFolder = data.Path()});
    game::GameScene::RegisterResources();
    game::GameScene::Build();
    engine.StepFrame();
    if (bench.missilesAndBoss) EquipMissiles();
    const double start = engine::Time::GameTime();
    const auto begin = std::chrono::steady_clock::now();
    std::FILE* const sink = std::fopen("/dev/null", "w");
    app::RunAutoplay(engine, {bench.level, bench.level}, false, sink);
    std::fclose(sink);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gameSeconds += engine::Time::GameTime() - start;
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeLevelHeadless)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("missiles_and_boss")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
