// The angles of an N-way fan: the centre first, then alternately to each side; even fans straddle it.
#include "game/player/BaseShot.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(NwayAngle, OddFansStartOnTheCentreAndEvenFansStraddleIt) {
  struct Case {
    int wayNum;
    float center;
    float between;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {1, 90.0f, 10.0f, {90.0f}},
      {3, 180.0f, 10.0f, {180.0f, 190.0f, 170.0f}},
      {5, 0.0f, 20.0f, {0.0f, 20.0f, -20.0f, 40.0f, -40.0f}},
      {2, 0.0f, 36.0f, {-18.0f, 18.0f}},
      {4, 0.0f, 10.0f, {-5.0f, 5.0f, -15.0f, 15.0f}},
  };
  for (const Case& c : cases) {
    for (int way = 0; way < c.wayNum; ++way) {
      EXPECT_FLOAT_EQ(BaseShot::NwayAngle(c.wayNum, c.center, c.between, way), c.angles[static_cast<size_t>(way)])
          << c.wayNum << " ways, way " << way;
    }
  }
}

}  // namespace
}  // namespace game
