// Cost of one frame of the loop: empty, with 10 000 idle components, with 1 000 running routines.
// Each figure is also printed as a share of the 16.67 ms frame budget.
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <benchmark/benchmark.h>

#include "bench/FrameBudget.h"

namespace {

// Has a per-frame step that does nothing: the loop still has to visit it.
class IdleComponent : public engine::Component {
 public:
  void Update() override {}
};

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
};

engine::Routine TickEveryFrame(Ticker& ticker) {
  while (true) {
    co_await engine::NextFrame();
    ++ticker.ticks;
  }
}

engine::Routine TickEveryTenthOfASecond(Ticker& ticker) {
  while (true) {
    co_await engine::Wait(0.1f);
    ++ticker.ticks;
  }
}

// Runs frames and reports the mean frame time against the budget.
void RunFrames(benchmark::State& state, engine::Engine& engine) {
  engine.RunFrames(3);  // past every Start
  bench::MeasureAgainstFrameBudget(state, [&] { engine.StepFrame(); });
}

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine engine;
  RunFrames(state, engine);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithIdleComponents(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    engine.GetScene().CreateObject("idle").AddComponent<IdleComponent>();
  }
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000);

void BM_FrameWithRunningRoutines(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    Ticker& ticker = *engine.GetScene().CreateObject("ticker").AddComponent<Ticker>();
    ticker.StartCoroutine(i % 2 == 0 ? TickEveryFrame(ticker) : TickEveryTenthOfASecond(ticker));
  }
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
