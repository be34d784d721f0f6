// The ease formulas.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four parabolas of equal steepness that meet at height 1. At t = 1/2.75 the first gives 1, and
// the second gives 0.25 + 0.75 = 1 as well.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Negative until t is about 0.63 (overshoot / (overshoot + 1)); at t = 0.5 it is about -0.09.
float InBack(float t) {
  constexpr float overshoot = 1.70158f;
  return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutExpo:
      // The formula alone ends at 1 - 2^-10, about 0.999, so the end is set to exactly 1.
      return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutSine:
      return std::sin(t * std::numbers::pi_v<float> * 0.5f);
    case Ease::OutQuint: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u * u * u;
    }
  }
  // Reached only with a value that is none of the enumerators.
  return t;
}

}  // namespace engine
