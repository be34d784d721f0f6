// Awaiting waits and child routines.
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine {

bool Routine::await_suspend(Handle parent) {
  const RoutineId child = Engine::Current().GetRoutines().Start(*parent.promise().owner, std::move(*this));
  if (child == 0) return false;
  parent.promise().wait = WaitRequest{WaitKind::Child, 0.0, {}, child, Time::FrameCount()};
  return true;
}

void RoutineWait::await_suspend(Routine::Handle routine) {
  WaitRequest& wait = routine.promise().wait;
  wait.kind = kind;
  wait.condition = std::move(condition);
  wait.frame = Time::FrameCount();
  wait.until = kind == WaitKind::RealTime ? Time::RealTime() + seconds : Time::GameTime() + seconds;
}

RoutineWait Wait(float seconds) { return {WaitKind::GameTime, seconds, {}}; }
RoutineWait WaitRealtime(float seconds) { return {WaitKind::RealTime, seconds, {}}; }
RoutineWait NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
RoutineWait WaitWhile(std::function<bool()> condition) { return {WaitKind::While, 0.0, std::move(condition)}; }
RoutineWait WaitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0.0, std::move(condition)}; }

}  // namespace engine
