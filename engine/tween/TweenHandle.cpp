// Tween handles: settings and control of the tween they point at, through its runner.
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {

template <typename Change>
TweenHandle& TweenHandle::Edit(Change change) {
  // A handle that was default-constructed or whose tween has ended skips the change but still
  // returns itself, so a chain of settings can go on.
  if (runner_ == nullptr) return *this;
  if (auto* slot = runner_->Find(*this)) change(*slot);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  return Edit([&](auto& slot) { slot.ease = ease; });
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  return Edit([&](auto& slot) {
    // Any negative count becomes -1 for endless, and 0 becomes 1, so a tween plays at least once.
    slot.loops = count < 0 ? -1 : std::max(count, 1);
    slot.loopType = type;
  });
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
  // Begin reads this once, when it turns speed into duration; changing it after the first step has
  // no effect.
  return Edit([&](auto& slot) { slot.speedBased = speedBased; });
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  return Edit([&](auto& slot) { slot.realTime = realTime; });
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Step counts a delay down whenever there is one, so setting it on a tween under way holds that
  // tween where it is.
  return Edit([&](auto& slot) { slot.delay = std::max(seconds, 0.0f); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (IsActive()) runner_->ExtrasOf(*this).onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (!IsActive()) return *this;
  // Advance tests only this flag before it calls onUpdate, so the flag must be false when the
  // callback is empty.
  runner_->Find(*this)->hasOnUpdate = static_cast<bool>(callback);
  runner_->ExtrasOf(*this).onUpdate = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    // Finish applies the end value and runs the callbacks; Release ends the tween where it stands
    // and calls neither.
    runner_->Finish(index_);
  } else {
    runner_->Release(index_);
  }
}

void TweenHandle::Pause() {
  Edit([](auto& slot) { slot.paused = true; });
}

void TweenHandle::Play() {
  Edit([](auto& slot) { slot.paused = false; });
}

bool TweenHandle::IsActive() const { return runner_ != nullptr && runner_->Find(*this) != nullptr; }

// Also true during the delay and before the first step, since only a pause is checked.
bool TweenHandle::IsPlaying() const { return IsActive() && !runner_->Find(*this)->paused; }

}  // namespace engine
