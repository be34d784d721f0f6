// A handle to one running tween: sets it up after creation, kills it, asks whether it still runs.
#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class TweenRunner;

enum class LoopType : std::uint8_t { Restart, PingPong };

// Every call on a handle whose tween has ended (completed, killed, target destroyed) does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& SetEase(Ease ease);
  // `count` plays in all; -1 loops forever. PingPong plays every second loop backwards.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  // The duration given at creation is read as units per second (degrees for rotations).
  TweenHandle& SetSpeedBased(bool speedBased = true);
  // True: runs in real time, also while the clock speed is 0.
  TweenHandle& SetUpdate(bool realTime);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Called after every step of the tween.
  TweenHandle& OnUpdate(std::function<void()> callback);

  // With `complete` the tween first jumps to its end value and calls its completion.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  bool IsActive() const;
  bool IsPlaying() const;

 private:
  friend class TweenRunner;
  TweenHandle(TweenRunner* runner, std::uint32_t index, std::uint32_t generation)
      : runner_(runner), index_(index), generation_(generation) {}
  // Applies `change` to the tween's pool entry while the tween lives.
  template <typename Change>
  TweenHandle& Edit(Change change);

  TweenRunner* runner_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
