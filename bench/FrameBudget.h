// Figures against the 16.67 ms frame budget (60 frames per second), shared by every benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Adds the counter "budget_%": the share of the frame budget that `secondsPerFrame` takes.
inline void ReportFrameBudgetShare(benchmark::State& state, double secondsPerFrame) {
  state.counters["budget_%"] = 100.0 * secondsPerFrame / kFrameBudgetSeconds;
}

// Times `step` once per iteration, reports its share of the budget and returns its mean seconds.
template <typename Step>
double MeasureAgainstFrameBudget(benchmark::State& state, Step step) {
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) step();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
  const double perFrame = elapsed.count() / static_cast<double>(state.iterations());
  ReportFrameBudgetShare(state, perFrame);
  return perFrame;
}

}  // namespace bench
