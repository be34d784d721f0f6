// Tween creation on the running engine's tween pool.
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {
// Looked up on each call, so a tween goes to the engine that is current at that moment.
TweenRunner& Runner() { return Engine::Current().GetTweens(); }
}  // namespace

TweenHandle Tween::Move(Transform& target, Vector3 to, float duration) {
  // The start value stays empty here because TweenRunner::Begin reads it from the transform. The
  // target is the game object, not the transform, and Kill matches on that.
  return Runner().Add({TweenRunner::Kind::Move, &target.GetGameObject(), {}, to, duration});
}

TweenHandle Tween::LocalMove(Transform& target, Vector3 to, float duration) {
  return Runner().Add({TweenRunner::Kind::LocalMove, &target.GetGameObject(), {}, to, duration});
}

TweenHandle Tween::Scale(Transform& target, Vector3 to, float duration) {
  return Runner().Add({TweenRunner::Kind::Scale, &target.GetGameObject(), {}, to, duration});
}

TweenHandle Tween::Rotate(Transform& target, Vector3 to, float duration, RotateMode mode) {
  return Runner().Add(
      {TweenRunner::Kind::Rotate, &target.GetGameObject(), {}, to, duration, 0, mode == RotateMode::FastBeyond360});
}

TweenHandle Tween::LocalRotate(Transform& target, Vector3 to, float duration, RotateMode mode) {
  return Runner().Add({TweenRunner::Kind::LocalRotate,
                       &target.GetGameObject(),
                       {},
                       to,
                       duration,
                       0,
                       mode == RotateMode::FastBeyond360});
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> setter, Object* target) {
  // The runner calls the setter on each step without testing it, and calling an empty
  // std::function throws.
  if (!setter) {
    Log::Warning("value tween without a setter not started");
    return {};
  }
  TweenRunner& runner = Runner();
  const TweenHandle handle =
      runner.Add({TweenRunner::Kind::Value, target, {from, 0.0f, 0.0f}, {to, 0.0f, 0.0f}, duration});
  // Setting this after Add is in time, since the tween takes its first step in a later pass of the
  // runner.
  runner.ExtrasOf(handle).setter = std::move(setter);
  return handle;
}

TweenHandle Tween::Path(Transform& target, std::vector<Vector3> points, float duration) {
  // The tween still runs and completes after its duration: the path then holds just the start, and
  // PointAlong returns that.
  if (points.empty())
    Log::Warning("path tween on '{}' has no points; it stays in place", target.GetGameObject().Name());
  TweenRunner& runner = Runner();
  const TweenHandle handle = runner.Add({TweenRunner::Kind::Path, &target.GetGameObject(), {}, {}, duration});
  std::vector<Vector3>& path = runner.ExtrasOf(handle).path;
  // A placeholder that TweenRunner::TakeStartValues overwrites, so the zero is never moved
  // through.
  path.assign(1, Vector3::Zero());  // the start, taken when the tween begins
  path.insert(path.end(), points.begin(), points.end());
  return handle;
}

TweenHandle Tween::ShakeScale(Transform& target, float duration, Vector3 strength, int vibrato) {
  // The strength takes the place of the end value, but the runner reads it as the largest offset
  // from the starting scale.
  return Runner().Add({TweenRunner::Kind::ShakeScale, &target.GetGameObject(), {}, strength, duration, vibrato});
}

// Tweens are kept by game object, so this ends moves, turns, scalings and shakes alike, and value
// tweens that were given the object as target.
int Tween::Kill(const Transform& target, bool complete) { return Kill(target.GetGameObject(), complete); }

int Tween::Kill(const Object& target, bool complete) { return Runner().Kill(target, complete); }

void Tween::KillAll(bool complete) { Runner().KillAll(complete); }

}  // namespace engine
