// The seeded random source: all of the game's randomness, so one seed replays a run.
#pragma once

#include <cstdint>

namespace engine {

// One process-wide xoshiro256** state. The mapping to ranges is ours (never std
// distributions), so a seed gives the same run with every standard library.
class Random {
 public:
  static void InitState(uint64_t seed);

  // Uniform in [min, max): the top is excluded. Returns min when max <= min.
  static int Range(int min, int max);
  // Uniform in [min, max], both ends included. The ends are swapped when max < min.
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float Value();
  static uint64_t NextU64();
};

}  // namespace engine
