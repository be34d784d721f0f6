// The whole simulation at a heavy moment of a level (400 blocks, 500 weapon bullets and 100 coins in
// flight, the ship grinding), as a share of the 16.67 ms frame budget; and a whole level played by the
// autopilot, as game seconds per wall second.
#include "AutoPilot.h"
#include "Autoplay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "game/core/GameScene.h"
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
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <cstdio>

#include "bench/FrameBudget.h"

namespace {

constexpr int kBlocks = 400;
constexpr int kBullets = 500;
constexpr int kCoins = 100;
// A weapon bullet that hurts nothing and is never released by a block: the load stays as it is.
constexpr const char* kBullet = "Bullet/PlayerBulletWuQiBullet006";

engine::Vector3 RandomFieldPoint() {
  const engine::Vector3 min = game::Path_Camera::MIN_WORLD_REALTIME;
  const engine::Vector3 max = game::Path_Camera::MAX_WORLD_REALTIME;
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
  void TopUp() {
    game::EnemyManager& enemies = *game::EnemyManager::Instance();
    while (enemies.activeEnemyCount() < kBlocks) {
      const int type = kSteadyTypes[enemies.activeEnemyCount() % std::size(kSteadyTypes)];
      enemies.Create(static_cast<game::EnemyType>(type), RandomFieldPoint(),
                     1 + enemies.activeEnemyCount() % 4, game::BigInteger(std::string_view("1000000000000000")),
                     game::EnemyManager::GetRandomDirection(true));
    }
    game::BulletUpdater& updater = *game::BulletUpdater::Instance();
    while (updater.BulletCount() < kBullets + coinsInFlight_) {
      const game::BulletShot shot{.speed = 6.0f, .angle = engine::Random::Range(0.0f, 360.0f),
                                  .axisMove = game::AXIS::X_AND_Z};
      game::BulletPool::Instance()->GetBullet(kBullet, RandomFieldPoint(), engine::Quaternion::Identity())->Shot(shot);
    }
  }
  void LaunchCoins() {
    game::GoldAnimation::Instance()->CreateGold(RandomFieldPoint(), kCoins, game::BigInteger(kCoins));
    coinsInFlight_ = kCoins;
  }

 private:
  int coinsInFlight_ = 0;
};

void BM_HeavyLevelFrame(benchmark::State& state) {
  engine::Resources::SetAssetRoot(GEARFALL_SOURCE_ASSETS);
  engine::TempFolder data;
  engine::Engine engine(engine::EngineOptions{.dataFolder = data.Path()});
  game::GameScene::RegisterResources();
  RegisterBullet();
  game::GameScene::Build();
  engine.StepFrame();
  game::LevelManager::Instance()->EnterLevel(6);
  engine.RunSeconds(0.5);
  game::Player& ship = *game::PlayerManager::Instance()->player;
  ship.wuAnimation->SetActive(true);  // the shield: the ship survives the crowd
  HeavyMoment moment;
  moment.TopUp();
  moment.LaunchCoins();
  for (int i = 0; i < 30; ++i) engine.StepFrame();  // contacts settle, pools warm up
  double seconds = 0.0;
  for (auto _ : state) {
    moment.TopUp();
    const auto begin = std::chrono::steady_clock::now();
    engine.StepFrame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  bench::ReportFrameBudgetShare(state, seconds / static_cast<double>(state.iterations()));
  state.counters["blocks"] = game::EnemyManager::Instance()->activeEnemyCount();
  state.counters["bullets_and_coins"] = game::BulletUpdater::Instance()->BulletCount();
  engine::Resources::ClearRegistrations();
}
BENCHMARK(BM_HeavyLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// A whole level played by the autopilot, from a fresh save.
void BM_WholeLevelHeadless(benchmark::State& state) {
  engine::Resources::SetAssetRoot(GEARFALL_SOURCE_ASSETS);
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    engine::TempFolder data;
    engine::Engine engine(engine::EngineOptions{.dataFolder = data.Path()});
    game::GameScene::RegisterResources();
    game::GameScene::Build();
    const double start = engine::Time::GameTime();
    const auto begin = std::chrono::steady_clock::now();
    std::FILE* const sink = std::fopen("/dev/null", "w");
    app::RunAutoplay(engine, {static_cast<int>(state.range(0)), static_cast<int>(state.range(0))}, false, sink);
    std::fclose(sink);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gameSeconds += engine::Time::GameTime() - start;
    engine::Resources::ClearRegistrations();
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeLevelHeadless)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
