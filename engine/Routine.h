// Timed routines: C++20 coroutines started on a behaviour and resumed by the engine's loop.
//   Routine Blink() { while (true) { co_await Wait(0.5f); Toggle(); } }
//   StartCoroutine(Blink());
// A routine awaits a child either as a routine of its own (`co_await Child()`) or in its own turn
// (`co_await InTurn(Child())`).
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
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // A child run in its parent's turn hands the turn back to its parent as it ends; the scheduler
  // then resumes the parent in the same turn (no tail call between frames: the web build lacks them).
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitRequest wait;
    Behaviour* owner = nullptr;
    std::exception_ptr error;
    Handle parent;     // run in a parent's turn: that parent
    Handle root;       // run in a parent's turn: the routine the scheduler runs
    Handle innermost;  // the routine the scheduler runs: the child whose wait counts now, if any

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, nullptr); }

  // `co_await Child()` starts the child on the same behaviour as a routine of its own and waits for
  // its end; the parent goes on in the next frame.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

  // What the scheduler checks and resumes for routine `root`: the child it runs in its turn, if any.
  static Handle Current(Handle root) { return root.promise().innermost ? root.promise().innermost : root; }

 private:
  friend class InTurn;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// `co_await InTurn(Child())` runs the child as if its steps were written in the parent: it starts at
// once, its waits are the parent's turn among the routines, the parent goes on in the frame the child
// ends, and stopping the parent ends the child. An exception that ends the child goes on in the parent.
class InTurn {
 public:
  explicit InTurn(Routine child) : child_(std::move(child)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle parent) noexcept;
  void await_resume() const;

 private:
  Routine child_;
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
