// Awaiting waits and child routines.
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine {

// Links co_await to the scheduler. Awaiting a routine starts it as a scheduler entry, and awaiting
// a RoutineWait fills the promise's wait, which the scheduler polls. InTurn instead resumes the
// child inside the parent's turn and keeps the root's innermost pointing at the frame whose wait
// counts.
bool Routine::await_suspend(Handle parent) {
  const RoutineId child = Engine::Current().GetRoutines().Start(*parent.promise().owner, std::move(*this));
  // Id 0 means the child ended inside Start, so the parent goes on without suspending.
  if (child == 0) return false;
  parent.promise().wait = WaitRequest{WaitKind::Child, 0.0, {}, child, Time::FrameCount()};
  return true;
}

void Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  const promise_type& child = self.promise();
  // With A running B running C, the end of C makes B innermost; the end of B clears it, so Current
  // gives A again.
  if (child.parent) child.root.promise().innermost = child.parent == child.root ? Handle() : child.parent;
}

bool InTurn::await_suspend(Routine::Handle parent) noexcept {
  Routine::Handle handle = child_.handle_;  // not const: older coroutine headers resume only a mutable handle
  Routine::promise_type& child = handle.promise();
  child.owner = parent.promise().owner;
  child.parent = parent;
  child.root = parent.promise().root ? parent.promise().root : parent;
  // Set before the resume, since the child may run a child of its own and move innermost deeper.
  child.root.promise().innermost = handle;
  handle.resume();
  // A child that ended at once lets its parent go straight on.
  return !handle.done();
}

void InTurn::await_resume() const {
  if (child_.handle_.promise().error) std::rethrow_exception(child_.handle_.promise().error);
}

void RoutineWait::await_suspend(Routine::Handle routine) {
  WaitRequest& wait = routine.promise().wait;
  wait.kind = kind;
  wait.condition = std::move(condition);
  wait.frame = Time::FrameCount();
  // Only the timed kinds read this: Wait(0.5f) at game time 2.0 is due at 2.5.
  wait.until = kind == WaitKind::RealTime ? Time::RealTime() + seconds : Time::GameTime() + seconds;
}

RoutineWait Wait(float seconds) { return {WaitKind::GameTime, seconds, {}}; }
RoutineWait WaitRealtime(float seconds) { return {WaitKind::RealTime, seconds, {}}; }
RoutineWait NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
RoutineWait WaitWhile(std::function<bool()> condition) { return {WaitKind::While, 0.0, std::move(condition)}; }
RoutineWait WaitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0.0, std::move(condition)}; }

}  // namespace engine
