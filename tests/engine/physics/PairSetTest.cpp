// The candidate pair set against a plain ordered set, over long runs of inserts and erases that wrap
// around its table and grow it.
#include "engine/physics/PairSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace engine {
namespace {

TEST(PairSetTest, AgreesWithAnOrderedSetThroughInsertsAndErases) {
  struct Case {
    int serials;  // pairs are drawn among this many serials
    int steps;
  };
  const Case cases[] = {{6, 200}, {40, 5000}, {400, 20000}};
  for (const Case& c : cases) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint64_t> serial(1, static_cast<std::uint64_t>(c.serials));
    PairSet set;
    std::set<std::pair<std::uint64_t, std::uint64_t>> expected;
    for (int step = 0; step < c.steps; ++step) {
      const std::uint64_t a = serial(random);
      const std::uint64_t b = serial(random);
      if (random() % 3 == 0) {
        set.Erase(a, b);
        expected.erase({a, b});
      } else {
        EXPECT_EQ(set.Insert(a, b), expected.insert({a, b}).second);
      }
      if (step % 97 == 0) set.ReleaseSpare();
      ASSERT_EQ(set.Size(), expected.size());
    }
    for (std::uint64_t a = 1; a <= static_cast<std::uint64_t>(c.serials); ++a) {
      for (std::uint64_t b = 1; b <= static_cast<std::uint64_t>(c.serials); ++b) {
        ASSERT_EQ(set.Contains(a, b), expected.count({a, b}) != 0) << a << ", " << b;
      }
    }
  }
}

}  // namespace
}  // namespace engine
