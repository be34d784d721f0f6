// The game as a player's machine starts it: the whole process, start-up included. A cold headless start
// that runs one frame, against the frame budget; and levels 1-30 played headless by the autopilot, as
// game seconds per wall second. The environment variable GEARFALL_BINARY points at another build of
// the game (with its options, such as its own --assets), so that the same figures can be taken of it.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#include <sys/resource.h>

#include "bench/FrameBudget.h"

namespace {

std::string GameBinary() {
  const char* other = std::getenv("GEARFALL_BINARY");
  return other != nullptr ? other : GEARFALL_BINARY;
}

// A new data folder for each run: every run starts from a fresh save.
std::string FreshDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gearfall-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// Processor seconds (user and system) of the finished children so far.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Run {
  bool ok = false;
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;  // less disturbed than wall time by the other work of a shared machine
  std::string lastLine;     // of its standard output
};

Run RunGame(const std::string& arguments) {
  const std::string folder = FreshDataFolder();
  const std::string command = GameBinary() + " " + arguments + " --data-dir " + folder + " 2>/dev/null";
  Run run;
  const double cpuBefore = ChildrenCpuSeconds();
  const auto begin = std::chrono::steady_clock::now();
  std::FILE* const pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) run.lastLine = line.data();
  run.ok = pclose(pipe) == 0;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  run.cpuSeconds = ChildrenCpuSeconds() - cpuBefore;
  std::filesystem::remove_all(folder);
  return run;
}

void BM_ColdStartHeadless(benchmark::State& state) {
  double seconds = 0.0;
  double fastest = std::numeric_limits<double>::max();
  double leastCpu = std::numeric_limits<double>::max();
  for (auto _ : state) {
    const Run run = RunGame("--headless --frames 1");
    if (!run.ok) {
      state.SkipWithError("the game did not run");
      return;
    }
    seconds += run.wallSeconds;
    fastest = std::min(fastest, run.wallSeconds);
    leastCpu = std::min(leastCpu, run.cpuSeconds);
  }
  const double perStart = seconds / static_cast<double>(state.iterations());
  bench::ReportFrameBudgetShare(state, perStart);
  state.counters["ms_per_start"] = 1000.0 * perStart;
  // The machine is shared: the fastest start is the one least disturbed.
  state.counters["ms_fastest"] = 1000.0 * fastest;
  state.counters["cpu_ms_least"] = 1000.0 * leastCpu;
}
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond)->Iterations(20);

// The summary line ends with "time=<game seconds>".
double GameSecondsOf(const std::string& summary) {
  const size_t at = summary.rfind("time=");
  return at == std::string::npos ? 0.0 : std::strtod(summary.c_str() + at + 5, nullptr);
}

void BM_Levels1To30Headless(benchmark::State& state) {
  double wall = 0.0;
  double game = 0.0;
  double best = 0.0;
  double bestOnCpu = 0.0;
  for (auto _ : state) {
    const Run run = RunGame("--headless --autoplay --levels 1-30 --seed 1");
    if (!run.ok || GameSecondsOf(run.lastLine) <= 0.0) {
      state.SkipWithError("the autoplay run failed");
      return;
    }
    wall += run.wallSeconds;
    game += GameSecondsOf(run.lastLine);
    best = std::max(best, GameSecondsOf(run.lastLine) / run.wallSeconds);
    bestOnCpu = std::max(bestOnCpu, GameSecondsOf(run.lastLine) / run.cpuSeconds);
  }
  state.counters["game_s_per_wall_s"] = game / wall;
  state.counters["fastest_game_s_per_wall_s"] = best;
  state.counters["fastest_game_s_per_cpu_s"] = bestOnCpu;
  state.counters["game_s"] = game / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Levels1To30Headless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
