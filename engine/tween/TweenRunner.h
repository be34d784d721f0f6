// Runs every live tween once per frame, in game time or real time, out of one flat pool.
#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

class Object;
class Transform;

class TweenRunner {
 public:
  TweenRunner() = default;
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  void Update(float deltaTime, float unscaledDeltaTime);

  // Ends every tween of `target` (the game object of a transform tween, or a value tween's target);
  // with `complete` each jumps to its end value and calls its completion. Returns how many ended.
  int Kill(const Object& target, bool complete);
  void KillAll(bool complete);
  int ActiveCount() const { return activeCount_; }
  // Makes room for `count` tweens at once, so a busy moment does not grow the pool mid-frame.
  void Reserve(std::size_t count);

 private:
  friend class Tween;
  friend class TweenHandle;

  enum class Kind : std::uint8_t { Move, LocalMove, Scale, Rotate, LocalRotate, Value, Path, ShakeScale };

  // What the frame step reads: plain values and the target's weak handle.
  struct Slot {
    Ref<Object> target;
    Vector3 from;
    Vector3 to;             // shake: the strength
    float duration = 0.0f;  // seconds; a speed until a speed-based tween begins
    // Summed in double so that a second of frames makes a whole second.
    double delay = 0.0;      // still to wait
    double elapsed = 0.0;    // within the current loop
    std::int32_t loop = 0;   // the current one; for endless loops only whether it is odd
    std::int32_t loops = 1;  // plays in all, -1 forever
    std::int32_t vibrato = 0;
    std::uint32_t generation = 0;
    std::uint32_t bornIn = 0;  // update serial when created; a tween starts in the update after
    Kind kind = Kind::Move;
    Ease ease = Ease::OutExpo;
    LoopType loopType = LoopType::Restart;
    bool live = false;
    bool paused = false;
    bool realTime = false;
    bool speedBased = false;
    bool begun = false;  // start values taken
    bool hasTarget = false;
    bool hasOnUpdate = false;
    bool beyond360 = false;
  };
  // Set once at creation; kept in a deque so a callback running from here stays put while the pool grows.
  struct Extras {
    std::function<void(float)> setter;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::vector<Vector3> path;       // the start, then the waypoints
    std::vector<float> pathLengths;  // distance along the path to each point
  };
  struct Request {
    Kind kind;
    Object* target;
    Vector3 from;
    Vector3 to;
    float duration;
    int vibrato = 0;
    bool beyond360 = false;
  };
  struct Progress {
    float t;  // within the current loop, direction applied
    bool done;
  };

  TweenHandle Add(const Request& request);
  Slot* Find(const TweenHandle& handle);
  const Slot* Find(const TweenHandle& handle) const;
  Extras& ExtrasOf(const TweenHandle& handle) { return extras_[handle.index_]; }
  bool IsCurrent(std::uint32_t index, std::uint32_t generation) const;
  bool TargetGone(std::uint32_t index) const { return slots_[index].hasTarget && !slots_[index].target; }
  Transform& TargetTransform(std::uint32_t index) const;

  void Step(std::uint32_t index, float dt);
  void Begin(std::uint32_t index);
  void TakeStartValues(std::uint32_t index);
  static Progress Measure(Slot& slot);
  void Advance(std::uint32_t index, Progress progress);
  void Apply(std::uint32_t index, float t);
  void Finish(std::uint32_t index);
  void Complete(std::uint32_t index);
  void Release(std::uint32_t index);
  void RecycleReleased();
  void MergeAdded();
  std::uint32_t TakeIndex();
  // A null target matches every tween.
  int KillMatching(const Object* target, bool complete);

  std::vector<Slot> slots_;
  std::deque<Extras> extras_;
  // Slots handed out so far; those beyond are reserved and never used yet, taken in order as growth would.
  std::uint32_t used_ = 0;
  // The slots the pass walks, in slot order; ended ones leave it after the pass.
  std::vector<std::uint32_t> live_;
  // Started since the last pass; they join `live_` when the next one begins.
  std::vector<std::uint32_t> added_;
  std::vector<std::uint32_t> free_;
  // Ended tweens whose callbacks may still be running; reusable after the frame's pass.
  std::vector<std::uint32_t> released_;
  std::uint32_t serial_ = 0;
  int activeCount_ = 0;
};

}  // namespace engine
