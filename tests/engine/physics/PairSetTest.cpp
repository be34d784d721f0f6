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
    int slots;  // pairs are drawn among this many slots
    int steps;
  };
  const Case cases[] = {{6, 200}, {40, 5000}, {400, 20000}};
  for (const Case& c : cases) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> slot(0, c.slots - 1);
    PairSet set;
    std::set<std::pair<int, int>> expected;
    for (int step = 0; step < c.steps; ++step) {
      const int a = slot(random);
      const int b = slot(random);
      if (random() % 3 == 0) {
        set.Erase(a, b);
        expected.erase({a, b});
      } else {
        EXPECT_EQ(set.Insert(a, b), expected.insert({a, b}).second);
      }
      if (step % 97 == 0) set.ReleaseSpare();
      ASSERT_EQ(set.Size(), expected.size());
    }
    for (int a = 0; a < c.slots; ++a) {
      for (int b = 0; b < c.slots; ++b) {
        ASSERT_EQ(set.Contains(a, b), expected.count({a, b}) != 0) << a << ", " << b;
      }
    }
  }
}

}  // namespace
}  // namespace engine
