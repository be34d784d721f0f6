// The seeded random source: replay, range ends, degenerate and negative ranges.
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Draw reseeds the one generator behind Random's static calls and then collects raw 64-bit
// outputs, so the same seed and count must give equal vectors. Because that generator is shared by
// the whole process, tests that check drawn values start with InitState and do not depend on which
// test ran before. The range tests then draw many times and check the bounds, and also that the
// draws reach the values or ends they should.
std::vector<uint64_t> Draw(uint64_t seed, int count) {
  Random::InitState(seed);
  std::vector<uint64_t> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::NextU64());
  return values;
}

}  // namespace

TEST(Random, SameSeedReplaysAndDifferentSeedsDiffer) {
  EXPECT_EQ(Draw(42, 16), Draw(42, 16));
  EXPECT_NE(Draw(42, 16), Draw(43, 16));
}

// Pinned outputs: recorded replays depend on these never changing.
TEST(Random, SequenceForASeedIsPinned) {
  EXPECT_EQ(Draw(42, 3), (std::vector<uint64_t>{0x15780b2e0c2ec716, 0x6104d9866d113a7e, 0xae17533239e499a1}));
  Random::InitState(7);
  std::vector<int> digits;
  for (int i = 0; i < 10; ++i) digits.push_back(Random::Range(0, 10));
  EXPECT_EQ(digits, (std::vector<int>{7, 2, 8, 9, 9, 8, 0, 1, 4, 1}));
}

TEST(Random, AStreamOfItsOwnNeverMovesTheGamesDraws) {
  const std::vector<uint64_t> alone = Draw(42, 3);
  Random::InitState(42);
  RandomStream look(5);
  std::vector<uint64_t> interleaved;
  for (int i = 0; i < 3; ++i) {
    // Both the int and the float overload draw from the separate stream between the game's draws,
    // so a leak into the shared generator by either would show in interleaved.
    look.Range(0, 10);
    look.Range(0.0f, 1.0f);
    interleaved.push_back(Random::NextU64());
  }
  EXPECT_EQ(interleaved, alone);
  RandomStream same(42);
  EXPECT_EQ(same.NextU64(), alone.front()) << "the same generator as the game's";
}

TEST(Random, IntRangeHitsEveryValueButNeverTheTop) {
  struct Case {
    int min, max;
  };
  // The top is exclusive: {-5, -2} must yield exactly -5, -4 and -3. The cases at INT_MAX and
  // INT_MIN check that the arithmetic holds at the limits of int.
  const Case cases[] = {{0, 3}, {-5, -2}, {-2, 2}, {0, 1}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Random::InitState(1);
  for (const Case& c : cases) {
    std::set<int> seen;
    // No case has more than four values, so 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
      const int value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min) << c.min << ".." << c.max;
      ASSERT_LT(value, c.max) << c.min << ".." << c.max;
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<int64_t>(seen.size()), int64_t{c.max} - c.min) << c.min << ".." << c.max;
  }
}

TEST(Random, IntRangeSpanningAllIntsStaysInside) {
  Random::InitState(2);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The width here is 4294967295, which does not fit in an int, so a range computed in int would
    // overflow.
    const int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

// No seed is needed: the result is min whatever the generator would give. Unlike the float
// overload, an inverted int range is not swapped.
TEST(Random, EmptyOrInvertedIntRangeReturnsMin) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(7, 3), 7);
  EXPECT_EQ(Random::Range(-1, -4), -1);
}

TEST(Random, FloatRangeStaysWithinBothEndsAndCoversThem) {
  struct Case {
    float min, max, low, high;  // low/high: the ends after any swap
  };
  const Case cases[] = {{0, 1, 0, 1}, {-3, -1, -3, -1}, {-1, 1, -1, 1}, {5, 2, 2, 5}, {1e-7f, 2e-7f, 1e-7f, 2e-7f}};
  Random::InitState(3);
  for (const Case& c : cases) {
    // Starting from the opposite ends lets the first draw replace both values.
    float smallest = c.high, largest = c.low;
    for (int i = 0; i < 2000; ++i) {
      const float value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.low);
      ASSERT_LE(value, c.high);
      smallest = std::min(smallest, value);
      largest = std::max(largest, value);
    }
    const float span = c.high - c.low;
    // Some draw must land within 1% of each end. For 0..1 that is a value below 0.01, which 2000
    // draws miss about twice in a billion runs.
    EXPECT_LT(smallest - c.low, span * 0.01f) << c.min << ".." << c.max;
    EXPECT_LT(c.high - largest, span * 0.01f) << c.min << ".." << c.max;
  }
}

TEST(Random, DegenerateFloatRangeReturnsItsEnd) {
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(Random::Range(-0.75f, -0.75f), -0.75f);
}

TEST(Random, ValueStaysInUnitInterval) {
  Random::InitState(4);
  for (int i = 0; i < 2000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
  }
}

}  // namespace engine
