// Timed routines: C++20 coroutines started on a behaviour and resumed by the engine's loop.
//   Routine Blink() { while (true) { co_await Wait(0.5f); Toggle(); } }
//   StartCoroutine(Blink());
#pragma once

#include "engine/RoutineFrames.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;
using RoutineId = std::uint64_t;

enum class WaitKind : std::uint8_t { NextFrame, GameTime, RealTime, While, Until, Child };

struct WaitRequest {
  WaitKind kind = WaitKind::NextFrame;
  double until = 0.0;               // deadline of the timed kinds
  std::function<bool()> condition;  // While / Until
  RoutineId child = 0;              // Child: the routine awaited
  int frame = 0;                    // frame in which it began; nothing resumes in that frame
};

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    Behaviour* owner = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, nullptr); }

  // `co_await Child()` starts the child on the same behaviour and waits for its end.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// The waits a routine can `co_await`.
struct RoutineWait {
  WaitKind kind;
  double seconds = 0.0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}
};

RoutineWait Wait(float seconds);          // game time: stretched by the clock speed, frozen at 0
RoutineWait WaitRealtime(float seconds);  // unscaled time
RoutineWait NextFrame();
RoutineWait WaitWhile(std::function<bool()> condition);
RoutineWait WaitUntil(std::function<bool()> condition);

}  // namespace engine
