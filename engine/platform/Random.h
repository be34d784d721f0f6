// The seeded random source: all of the game's randomness, so one seed replays a run.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// An xoshiro256** state of its own, with our own mapping to ranges (never std distributions), so a
// seed gives the same numbers with every standard library. Random holds the game's one stream; a
// look that must not change the game's draws (the drifting backdrop) keeps a stream of its own.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0);

  // Uniform in [min, max): the top is excluded. Returns min when max <= min.
  int Range(int min, int max);
  // Uniform in [min, max], both ends included. The ends are swapped when max < min.
  float Range(float min, float max);
  uint64_t NextU64();

 private:
  uint32_t Below(uint32_t span);

  std::array<uint64_t, 4> state_;
};

// The game's stream, process-wide.
class Random {
 public:
  static void InitState(uint64_t seed);

  static int Range(int min, int max);
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float Value();
  static uint64_t NextU64();
};

}  // namespace engine
