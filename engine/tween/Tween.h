// Starting and stopping tweens: Tween::Move(ship, target, 0.3f).SetEase(Ease::Linear).OnComplete(...).
#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Object;
class Transform;

// Fast turns the short way round; FastBeyond360 turns through the whole difference (a wheel's six turns).
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

// Tweens run in game time, take their start values when they begin (after any delay), ease with
// OutExpo unless told otherwise, and keep running on inactive objects. A tween whose target is
// destroyed ends silently.
class Tween {
 public:
  static TweenHandle Move(Transform& target, Vector3 to, float duration);
  static TweenHandle LocalMove(Transform& target, Vector3 to, float duration);
  static TweenHandle Scale(Transform& target, Vector3 to, float duration);
  // Euler angles in degrees: world rotation, or local rotation.
  static TweenHandle Rotate(Transform& target, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
  static TweenHandle LocalRotate(Transform& target, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
  // Feeds the eased value to `setter`; with a target it ends with the target and is killed with it.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter,
                           Object* target = nullptr);
  // Straight segments from the start position through the world points, at one speed all along.
  static TweenHandle Path(Transform& target, std::vector<Vector3> points, float duration);
  // Shakes the local scale by up to `strength`, `vibrato` times a second, fading back to where it began.
  static TweenHandle ShakeScale(Transform& target, float duration, Vector3 strength, int vibrato = 10);

  // Ends every tween of the target (see TweenRunner::Kill); returns how many ended.
  static int Kill(const Transform& target, bool complete = false);
  static int Kill(const Object& target, bool complete = false);
  static void KillAll(bool complete = false);
};

}  // namespace engine
