// Ease curves: their standard formulas at sample points, and their ends.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Evaluate maps progress t to eased progress, and the table checks it against values worked out
// from the formulas. OutExpo at 0.5 is 1 - 2^-5 = 0.96875. The four OutBounce samples fall in its
// four separate parabolas, and InBack goes below zero before it rises.
TEST(EaseTest, CurvesFollowTheirFormulas) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},         {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::OutExpo, 0.1f, 0.5f},
      {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::OutBounce, 0.95f, 0.9845313f}, {Ease::InBack, 0.5f, -0.0876975f},  {Ease::InBack, 0.9f, 0.5911720f},
      {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::OutQuint, 0.5f, 0.96875f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const Ease ease : {Ease::Linear, Ease::OutExpo, Ease::OutBounce, Ease::InBack, Ease::OutSine, Ease::OutQuint}) {
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
    // The plain OutExpo formula gives only about 0.999 at 1, so the end needs exact handling.
    EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << static_cast<int>(ease);
  }
}

}  // namespace
}  // namespace engine
