// Cost of the tween pass: 10 000 endless moves, 1 000 endless paths, and 1 000 short tweens
// started and completed every frame. Each figure is also printed as a share of the 16.67 ms frame
// budget, and the moves against a plain loop that sets the same positions by hand.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include "bench/FrameBudget.h"

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<engine::Transform*> MakeObjects(engine::Engine& engine, int count) {
  std::vector<engine::Transform*> transforms;
  for (int i = 0; i < count; ++i) transforms.push_back(&engine.GetScene().CreateObject("block").GetTransform());
  return transforms;
}

void BM_HandSetPositions(benchmark::State& state) {
  engine::Engine engine;
  const std::vector<engine::Transform*> transforms = MakeObjects(engine, static_cast<int>(state.range(0)));
  float t = 0.0f;
  bench::MeasureAgainstFrameBudget(state, [&] {
    t += kFrame;
    for (engine::Transform* transform : transforms)
      transform->SetPosition(engine::Vector3{4, 0, 2} * (t - static_cast<int>(t)));
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_HandSetPositions)->Arg(10000);

void BM_TweenPassMoves(benchmark::State& state) {
  engine::Engine engine;
  for (engine::Transform* transform : MakeObjects(engine, static_cast<int>(state.range(0)))) {
    engine::Tween::Move(*transform, {4, 0, 2}, 1.0f).SetLoops(-1, engine::LoopType::PingPong);
  }
  engine::TweenRunner& tweens = engine.GetTweens();
  bench::MeasureAgainstFrameBudget(state, [&] { tweens.Update(kFrame, kFrame); });
}
BENCHMARK(BM_TweenPassMoves)->Arg(10000);

void BM_TweenPassPaths(benchmark::State& state) {
  engine::Engine engine;
  const std::vector<engine::Vector3> points = {{1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 0, 3}, {0, 0, 3},
                                               {0, 0, 5}, {3, 0, 5}, {3, 0, 6}, {1, 0, 6}, {1, 0, 8}};
  for (engine::Transform* transform : MakeObjects(engine, static_cast<int>(state.range(0)))) {
    engine::Tween::Path(*transform, points, 2.0f)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::PingPong);
  }
  engine::TweenRunner& tweens = engine.GetTweens();
  bench::MeasureAgainstFrameBudget(state, [&] { tweens.Update(kFrame, kFrame); });
}
BENCHMARK(BM_TweenPassPaths)->Arg(1000);

// Pool reuse: every frame starts tweens that all complete within it.
void BM_TweenChurn(benchmark::State& state) {
  engine::Engine engine;
  const std::vector<engine::Transform*> transforms = MakeObjects(engine, static_cast<int>(state.range(0)));
  engine::TweenRunner& tweens = engine.GetTweens();
  int completions = 0;
  bench::MeasureAgainstFrameBudget(state, [&] {
    for (engine::Transform* transform : transforms) {
      engine::Tween::Scale(*transform, {1.5f, 1.5f, 1.5f}, 0.01f).OnComplete([&completions] { ++completions; });
    }
    tweens.Update(kFrame, kFrame);
  });
  benchmark::DoNotOptimize(completions);
}
BENCHMARK(BM_TweenChurn)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
