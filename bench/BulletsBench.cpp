// Cost of one frame of the bullet updater with 500, 2 000 and 8 000 bullets in flight, a third each
// straight, homing and waving, printed as a share of the 16.67 ms frame budget and per bullet.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Visibility.h"
#include "game/player/BulletPool.h"
#include "game/player/BulletUpdater.h"
#include "game/player/PatternBullet.h"

#include <benchmark/benchmark.h>

#include "bench/FrameBudget.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kBullet = "Bullet/EnemyBullet";

// The index alone decides the shot, so every run builds the same mix. Since 360 is a multiple of
// 3, a heading always goes with the same kind: 4 and 364 both give 4 degrees and a homing shot.
game::BulletShot MixedShot(int i, engine::GameObject& target) {
  const float angle = static_cast<float>(i % 360);
  game::BulletShot shot{.speed = 3.0f, .angle = angle, .axisMove = game::AXIS::X_AND_Z};
  switch (i % 3) {
    case 1:
      shot.homing = {true, &target, 90.0f, 0.0f, 0.0f};
      break;
    case 2:
      shot.wave = {true, 10.0f, 40.0f};
      break;
    default:
      shot.accelTurn = 5.0f;
      break;
  }
  return shot;
}

void BM_BulletUpdaterFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // Built anew on each call, so bullets of one count do not carry over into the next.
  engine::Engine engine;
  engine::Resources::RegisterTemplate(kBullet,
                                      [](engine::GameObject& root) { root.AddComponent<game::PatternBullet>(); });
  engine::Visibility::SetVisibleRect({-5.0f, -9.0f}, {5.0f, 9.0f});
  engine::GameObject& services = engine.GetScene().CreateObject("BulletServices");
  game::BulletPool& pool = *services.AddComponent<game::BulletPool>();
  game::BulletUpdater& updater = *services.AddComponent<game::BulletUpdater>();
  engine::GameObject& target = engine.GetScene().CreateObject("Player");
  target.GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
  for (int i = 0; i < count; ++i) {
    // Starts span x -4.5 to 4.5 and z -8 to 7, inside the visible rectangle set above. Places
    // repeat every 80 bullets: 0 and 80 share one but differ in angle.
    const engine::Vector3 from{static_cast<float>(i % 10) - 4.5f, 0.0f, static_cast<float>(i % 16) - 8.0f};
    pool.GetBullet(kBullet, from, engine::Quaternion::Identity())->Shot(MixedShot(i, target));
  }
  const game::BulletUpdater::FrameStep step{kFrame, 1.0f, kFrame};

  // Steps the updater directly instead of running an engine frame, so the setup and the rest of
  // the loop stay out of the time.
  const double perFrame = bench::MeasureAgainstFrameBudget(state, [&] {
    updater.StepBullets(step);
    benchmark::ClobberMemory();
  });
  // Seconds to nanoseconds over the starting count: 80 microseconds with 500 bullets gives 160.
  state.counters["ns_per_bullet"] = 1e9 * perFrame / static_cast<double>(count);
  state.counters["in_flight"] = updater.BulletCount();
}
BENCHMARK(BM_BulletUpdaterFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
