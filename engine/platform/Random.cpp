// xoshiro256** seeded through splitmix64, and the mappings to integer and float ranges.
#include "engine/platform/Random.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Turns a 64-bit seed into a repeatable stream of numbers and maps its draws to integer and float
// ranges. A stream's four state words come from SplitMix64, NextU64 advances them, and both Range
// overloads take their bits from it. The static Random calls forward to one function-local stream,
// which InitState replaces whole, so a draw's result depends on the draws made before it.
uint64_t SplitMix64(uint64_t& x) {
  x += 0x9E3779B97F4A7C15ull;
  uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Seeded even before InitState so that an unseeded run is still repeatable.
RandomStream& GameStream() {
  static RandomStream stream(0);
  return stream;
}

}  // namespace

RandomStream::RandomStream(uint64_t seed) {
  // SplitMix64 advances `seed` by reference, so the four words differ, even for seed 0. The state
  // therefore cannot be all zero, which xoshiro could never leave.
  for (uint64_t& word : state_) word = SplitMix64(seed);
}

uint64_t RandomStream::NextU64() {
  std::array<uint64_t, 4>& s = state_;
  const uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 45);
  return result;
}

// Lemire's multiply-and-reject: unbiased for any span up to 2^32 - 1.
uint32_t RandomStream::Below(uint32_t span) {
  const auto next32 = [this] { return static_cast<uint32_t>(NextU64() >> 32); };
  uint64_t product = uint64_t{next32()} * span;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < span) {
    // The unsigned negation wraps to 2^32 - span, so this is 2^32 mod span: for span 10 it is 6,
    // and a low half under 6 is drawn again.
    const uint32_t threshold = -span % span;
    while (low < threshold) {
      product = uint64_t{next32()} * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

int RandomStream::Range(int min, int max) {
  // An empty range returns without a draw, so the stream does not move.
  if (max <= min) return min;
  // The difference may not fit an int: from -2^31 to 2^31 - 1 it is 2^32 - 1, which uint32_t still
  // holds.
  const auto span = static_cast<uint32_t>(int64_t{max} - min);
  return static_cast<int>(int64_t{min} + Below(span));
}

float RandomStream::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 24 bits over 2^24 - 1 reaches both 0 and 1 exactly.
  const double u = static_cast<double>(NextU64() >> 40) / double((1u << 24) - 1);
  // Worked out in double, so the distance between two large floats of opposite sign does not
  // overflow.
  const auto value = static_cast<float>(min + u * (double{max} - min));
  return std::clamp(value, min, max);
}

void Random::InitState(uint64_t seed) { GameStream() = RandomStream(seed); }

uint64_t Random::NextU64() { return GameStream().NextU64(); }

int Random::Range(int min, int max) { return GameStream().Range(min, max); }

float Random::Range(float min, float max) { return GameStream().Range(min, max); }

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
