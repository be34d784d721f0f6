// The tween pass: timing, loops, start values, and applying eased values to their targets.
#include "engine/tween/TweenRunner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Seconds by which a summed time may fall short and still count as reached, so rounding does not
// push an end into the next frame.
constexpr double kTimeSlack = 1e-6;

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// The turn from `from` to `to` the short way round, per axis.
Vector3 ShortestTurn(Vector3 from, Vector3 to) {
  // Brings a difference into -180 to 180 degrees. From 350 to 10 the difference of -340 becomes
  // 20, so the turn ends at 370 and Lerp passes through 360 instead of going back.
  const auto wrap = [](float degrees) { return degrees - 360.0f * std::round(degrees / 360.0f); };
  const Vector3 delta = to - from;
  return from + Vector3{wrap(delta.x), wrap(delta.y), wrap(delta.z)};
}

// A pulse that fades out over the shake and is back at 0 at its end.
float ShakeWave(float t, float duration, int vibrato) {
  // A whole number of cycles, at least one, puts the sine at 0 at the end. A vibrato of 10 over
  // 0.25 s gives 2.5, rounded to 3.
  const float cycles = std::max(1.0f, std::round(static_cast<float>(vibrato) * duration));
  return std::sin(2.0f * std::numbers::pi_v<float> * cycles * t) * (1.0f - t);
}

// Loops count from 0, so the odd ones are the second, fourth and so on.
bool PlaysBackwards(LoopType type, int loop) { return type == LoopType::PingPong && loop % 2 == 1; }

Vector3 PointAlong(const std::vector<Vector3>& points, const std::vector<float>& lengths, float distance) {
  if (points.size() < 2) return points.front();
  // The segment holding `distance`; before the start or past the end the first or last one extrapolates.
  const auto next = std::upper_bound(lengths.begin() + 1, lengths.end() - 1, distance);
  // The lengths are running totals from the start. With {0, 2, 5} a distance of 3 falls in segment
  // 1, a third of the way along it.
  const size_t segment = static_cast<size_t>(next - lengths.begin()) - 1;
  const float length = lengths[segment + 1] - lengths[segment];
  // Two points in the same place would make the division below one by zero.
  if (length <= 1e-6f) return points[segment + 1];
  return Lerp(points[segment], points[segment + 1], (distance - lengths[segment]) / length);
}

}  // namespace

void TweenRunner::Reserve(std::size_t count) {
  live_.reserve(count);
  added_.reserve(count);
  free_.reserve(count);
  released_.reserve(count);
  if (slots_.size() >= count) return;
  // Slots and extras keep the same size, because one index addresses both. TakeIndex hands out the
  // new entries through used_ before it grows the pool.
  slots_.resize(count);
  extras_.resize(count);
}

std::uint32_t TweenRunner::TakeIndex() {
  if (!free_.empty()) {
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  if (used_ == slots_.size()) {
    slots_.emplace_back();
    extras_.emplace_back();
  }
  return used_++;
}

TweenHandle TweenRunner::Add(const Request& request) {
  const std::uint32_t index = TakeIndex();
  added_.push_back(index);
  Slot& slot = slots_[index];
  // The generation must outlive the reset: starting again from the default could make an old
  // handle to this index match the new tween.
  const std::uint32_t generation = slot.generation;
  slot = Slot{};
  slot.generation = generation;
  slot.kind = request.kind;
  slot.from = request.from;
  slot.to = request.to;
  slot.duration = std::max(request.duration, 0.0f);
  slot.vibrato = request.vibrato;
  slot.beyond360 = request.beyond360;
  slot.target = request.target;
  slot.hasTarget = request.target != nullptr;
  // Marks the pass the tween was added in, so that Update does not step it during that same pass.
  slot.bornIn = serial_;
  slot.live = true;
  ++activeCount_;
  if (request.duration < 0.0f) Log::Warning("tween duration {} is below 0; it ends at once", request.duration);
  return TweenHandle(this, index, generation);
}

TweenRunner::Slot* TweenRunner::Find(const TweenHandle& handle) {
  return IsCurrent(handle.index_, handle.generation_) ? &slots_[handle.index_] : nullptr;
}

const TweenRunner::Slot* TweenRunner::Find(const TweenHandle& handle) const {
  return IsCurrent(handle.index_, handle.generation_) ? &slots_[handle.index_] : nullptr;
}

bool TweenRunner::IsCurrent(std::uint32_t index, std::uint32_t generation) const {
  // An index is reused after its tween ends, so the generation is what tells a stale handle from a
  // current one.
  return index < slots_.size() && slots_[index].live && slots_[index].generation == generation;
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
  // Raised before the loop, so tweens added between passes carry an older number and are stepped
  // now.
  ++serial_;
  MergeAdded();
  // Callbacks may add tweens (the pool grows; they wait in `added_`) or end any tween: index afresh each time.
  for (std::size_t k = 0; k < live_.size(); ++k) {
    const std::uint32_t i = live_[k];
    const Slot& slot = slots_[i];
    // A tween that ended earlier in this pass is still listed in live_ until RecycleReleased, so
    // it has to be skipped here.
    if (!slot.live || slot.paused || slot.bornIn == serial_) continue;
    Step(i, slot.realTime ? unscaledDeltaTime : deltaTime);
  }
  // Left until after the loop: an index freed during it could go to a new tween while live_ still
  // lists it for the old one.
  RecycleReleased();
}

void TweenRunner::Step(std::uint32_t index, float dt) {
  if (TargetGone(index)) {
    Release(index);
    return;
  }
  Slot& slot = slots_[index];
  if (slot.delay > 0.0) {
    slot.delay -= dt;
    if (slot.delay > kTimeSlack) return;
    // Time beyond the delay goes to the tween itself: a delay of 0.1 with a step of 0.25 leaves
    // 0.15 to play.
    dt = static_cast<float>(std::max(-slot.delay, 0.0));
    slot.delay = 0.0;
  }
  // Begun only after the delay, so the start values are those the target has by then, and before
  // Measure, because Begin may change the duration.
  if (!slot.begun) Begin(index);
  slot.elapsed += dt;
  Advance(index, Measure(slot));
}

TweenRunner::Progress TweenRunner::Measure(Slot& slot) {
  // Without a duration there is nothing to divide by: the tween sits at its end value, and an
  // endless one is applied there on each step until it is killed.
  if (slot.duration <= 0.0f) return {1.0f, slot.loops >= 0};
  if (slot.elapsed + kTimeSlack >= slot.duration) {
    // Into a later loop, or several when loops are shorter than the frame.
    const double passed = std::floor((slot.elapsed + kTimeSlack) / slot.duration);
    // With a duration of 0.5 and 1.3 elapsed, two loops have passed and 0.3 carries over. The
    // slack can count a loop slightly early, and max keeps the remainder from going below 0.
    slot.elapsed = std::max(slot.elapsed - passed * slot.duration, 0.0);
    if (slot.loops < 0) {
      // An endless tween needs only to know whether its loop is odd or even, so the count stays 0
      // or 1 and cannot overflow.
      slot.loop = (slot.loop + static_cast<std::int32_t>(std::fmod(passed, 2.0))) % 2;
    } else {
      // Limited while still a double, so that a huge number of passed loops fits the integer.
      slot.loop = static_cast<std::int32_t>(std::min<double>(slot.loop + passed, slot.loops));
      // The tween rests where its last loop ends: two PingPong loops finish back at the start, at
      // 0.
      if (slot.loop >= slot.loops) return {PlaysBackwards(slot.loopType, slot.loops - 1) ? 0.0f : 1.0f, true};
    }
  }
  const float t = static_cast<float>(slot.elapsed / slot.duration);
  return {PlaysBackwards(slot.loopType, slot.loop) ? 1.0f - t : t, false};
}

void TweenRunner::Begin(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.begun = true;
  // A value tween was given its start at creation and may have no target to read from.
  if (slot.kind != Kind::Value) TakeStartValues(index);
  // A shake keeps its duration in seconds, as its strength is no end point to measure a distance
  // to.
  if (!slot.speedBased || slot.kind == Kind::ShakeScale) return;
  if (slot.duration <= 0.0f) {
    Log::Warning("speed-based tween has no speed ({}); it ends at once", slot.duration);
    return;
  }
  const Extras& extras = extras_[index];
  // Relies on TakeStartValues having run, for the start value, the shortened turn and the path
  // lengths.
  const float distance = slot.kind == Kind::Value  ? std::fabs(slot.to.x - slot.from.x)
                         : slot.kind == Kind::Path ? extras.pathLengths.back()
                                                   : Distance(slot.from, slot.to);
  // Until here the duration held the speed: 6 units at 3 per second become 2 seconds. A distance
  // of 0 gives 0, which ends a finite tween on this step.
  slot.duration = distance / slot.duration;
}

void TweenRunner::TakeStartValues(std::uint32_t index) {
  Slot& slot = slots_[index];
  const Transform& transform = TargetTransform(index);
  switch (slot.kind) {
    case Kind::Move:
    case Kind::Path:
      slot.from = transform.Position();
      break;
    case Kind::LocalMove:
      slot.from = transform.LocalPosition();
      break;
    case Kind::Scale:
    case Kind::ShakeScale:
      slot.from = transform.LocalScale();
      break;
    case Kind::Rotate:
      slot.from = transform.EulerAngles();
      break;
    case Kind::LocalRotate:
      slot.from = transform.LocalEulerAngles();
      break;
    case Kind::Value:
      break;
  }
  if ((slot.kind == Kind::Rotate || slot.kind == Kind::LocalRotate) && !slot.beyond360) {
    // The end is moved rather than the interpolation changed, so Apply can use a plain Lerp for
    // both rotate modes.
    slot.to = ShortestTurn(slot.from, slot.to);
  }
  if (slot.kind != Kind::Path) return;
  Extras& extras = extras_[index];
  extras.path.front() = slot.from;
  // Running totals, so segments of 3 and 4 units give {0, 3, 7} and the last entry is the length
  // of the whole path.
  extras.pathLengths.assign(extras.path.size(), 0.0f);
  for (size_t i = 1; i < extras.path.size(); ++i) {
    extras.pathLengths[i] = extras.pathLengths[i - 1] + Distance(extras.path[i - 1], extras.path[i]);
  }
}

void TweenRunner::Advance(std::uint32_t index, Progress progress) {
  // Remembered because the setter and onUpdate may kill this very tween. Release raises the
  // generation, so the checks below stop before an ended tween is touched or completed a second
  // time.
  const std::uint32_t generation = slots_[index].generation;
  Apply(index, progress.t);
  if (!IsCurrent(index, generation)) return;
  if (slots_[index].hasOnUpdate) {
    extras_[index].onUpdate();
    if (!IsCurrent(index, generation)) return;
  }
  if (progress.done) Complete(index);
}

Transform& TweenRunner::TargetTransform(std::uint32_t index) const {
  // The cast holds only for kinds that move a transform, whose targets are game objects; a value
  // tween may target another Object. Callers test TargetGone first.
  return static_cast<GameObject*>(slots_[index].target.Get())->GetTransform();
}

void TweenRunner::Apply(std::uint32_t index, float t) {
  const Slot& slot = slots_[index];
  const float eased = Evaluate(slot.ease, t);
  if (slot.kind == Kind::Value) {
    extras_[index].setter(slot.from.x + (slot.to.x - slot.from.x) * eased);
    return;
  }
  Transform& transform = TargetTransform(index);
  switch (slot.kind) {
    case Kind::Move:
      transform.SetPosition(Lerp(slot.from, slot.to, eased));
      break;
    case Kind::LocalMove:
      transform.SetLocalPosition(Lerp(slot.from, slot.to, eased));
      break;
    case Kind::Scale:
      transform.SetLocalScale(Lerp(slot.from, slot.to, eased));
      break;
    case Kind::Rotate:
      transform.SetEulerAngles(Lerp(slot.from, slot.to, eased));
      break;
    case Kind::LocalRotate:
      transform.SetLocalEulerAngles(Lerp(slot.from, slot.to, eased));
      break;
    case Kind::Path: {
      const Extras& extras = extras_[index];
      // Easing the distance instead of the point index keeps the speed even across segments of
      // different lengths.
      transform.SetPosition(PointAlong(extras.path, extras.pathLengths, eased * extras.pathLengths.back()));
      break;
    }
    case Kind::ShakeScale:
      // The shake has its own fade; the ease does not shape it.
      transform.SetLocalScale(slot.from + slot.to * ShakeWave(t, slot.duration, slot.vibrato));
      break;
    case Kind::Value:
      break;
  }
}

void TweenRunner::Finish(std::uint32_t index) {
  if (TargetGone(index)) {
    Release(index);
    return;
  }
  // A tween finished during its delay or before its first step has no start values yet; the turn
  // and the path lengths are worked out from them.
  if (!slots_[index].begun) Begin(index);
  const Slot& slot = slots_[index];
  // Endless loops end with the loop under way.
  const int lastLoop = slot.loops >= 0 ? slot.loops - 1 : slot.loop;
  Advance(index, {PlaysBackwards(slot.loopType, lastLoop) ? 0.0f : 1.0f, true});
}

void TweenRunner::Complete(std::uint32_t index) {
  // Taken out first and called last: the callback then finds its own tween already ended, so
  // killing the target there cannot complete it again, and it may start new tweens freely.
  const std::function<void()> onComplete = std::move(extras_[index].onComplete);
  Release(index);
  if (onComplete) onComplete();
}

void TweenRunner::Release(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.live = false;
  slot.target = nullptr;
  // Makes every handle to this tween stale at once. The index goes to released_, not free_, and
  // the extras stay until RecycleReleased, so a callback that kills its own tween is not destroyed
  // while it runs.
  ++slot.generation;
  --activeCount_;
  released_.push_back(index);
}

void TweenRunner::MergeAdded() {
  if (added_.empty()) return;
  // The live list is kept in ascending index order, and the merge below needs both lists sorted.
  std::sort(added_.begin(), added_.end());
  // Merged from the back into the grown list: std::inplace_merge would take a buffer from the heap.
  std::size_t kept = live_.size();
  std::size_t joining = added_.size();
  live_.resize(kept + joining);
  for (std::size_t out = live_.size(); joining > 0;) {
    // The larger of the two last entries goes to the back. Merging 2 into {1, 4} writes 4, then 2,
    // and stops with 1 already in place.
    live_[--out] = kept > 0 && live_[kept - 1] > added_[joining - 1] ? live_[--kept] : added_[--joining];
  }
  added_.clear();
}

void TweenRunner::RecycleReleased() {
  if (released_.empty()) return;
  const auto ended = [this](std::uint32_t index) { return !slots_[index].live; };
  std::erase_if(live_, ended);
  // A tween can be killed before its first pass, so its index may still wait here. Both lists must
  // drop it before it is free again, or a reused index would be listed twice.
  std::erase_if(added_, ended);
  for (const std::uint32_t index : released_) {
    Extras& extras = extras_[index];
    // Clearing the callbacks lets go of what they captured, while the path vectors keep their
    // capacity for the next tween.
    extras.setter = nullptr;
    extras.onUpdate = nullptr;
    extras.onComplete = nullptr;
    extras.path.clear();
    extras.pathLengths.clear();
    free_.push_back(index);
  }
  released_.clear();
}

int TweenRunner::Kill(const Object& target, bool complete) { return KillMatching(&target, complete); }

void TweenRunner::KillAll(bool complete) { KillMatching(nullptr, complete); }

int TweenRunner::KillMatching(const Object* target, bool complete) {
  // Only the tweens there now: completions may start new ones on the same target.
  std::vector<TweenHandle> doomed;
  const auto consider = [&](std::uint32_t i) {
    // A null target matches every live tween, which is how KillAll uses this.
    if (!slots_[i].live || (target != nullptr && slots_[i].target != target)) return;
    // Handles are collected rather than bare indices, because completing one tween may end another
    // on the list; its handle is then stale and the Kill below does nothing.
    doomed.push_back(TweenHandle(this, i, slots_[i].generation));
  };
  for (const std::uint32_t i : live_) consider(i);
  for (const std::uint32_t i : added_) consider(i);
  // In slot order, as the pass would meet them.
  std::sort(doomed.begin(), doomed.end(),
            [](const TweenHandle& a, const TweenHandle& b) { return a.index_ < b.index_; });
  for (TweenHandle& handle : doomed) handle.Kill(complete);
  return static_cast<int>(doomed.size());
}

}  // namespace engine
