// Behaviour's routines and delayed calls, kept by the running engine.
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine {

// Forwards a behaviour's routines and delayed calls to the running engine. Invoke and
// InvokeRepeating share Schedule, which turns a name into an operation and a delay into a due
// time; teardown drops both kinds while the behaviour still exists.
RoutineId Behaviour::StartCoroutine(Routine routine) {
  if (!GetGameObject().ActiveInHierarchy() || IsDestroyedForGood()) {
    Log::Warning("routine not started: '{}' is inactive", GetGameObject().Name());
    return 0;
  }
  return Engine::Current().GetRoutines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
  // 0 is what StartCoroutine returns when nothing started, so its result can be passed here
  // unchecked.
  if (id != 0) Engine::Current().GetRoutines().Stop(id);
}

void Behaviour::StopAllCoroutines() { Engine::Current().GetRoutines().StopAll(*this); }

const Operation* Behaviour::FindIn(std::span<const Operation> table, std::string_view name) {
  for (const Operation& operation : table) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

void Behaviour::Schedule(std::string_view operation, float delay, float repeatRate) {
  if (IsDestroyedForGood()) return;
  const Operation* found = FindOperation(operation);
  if (found == nullptr) {
    Log::Error("'{}' has no operation '{}' to invoke", GetGameObject().Name(), operation);
    return;
  }
  // A negative delay counts as none: at game time 5.0, a delay of -2 is due at 5.0. The frame
  // number still holds the call back until a later frame.
  const double due = Time::GameTime() + (delay > 0.0f ? delay : 0.0f);
  Engine::Current().GetDelayedCalls().Schedule(*this, *found, due, repeatRate, Time::FrameCount());
}

void Behaviour::Invoke(std::string_view operation, float delay) { Schedule(operation, delay, 0.0f); }

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float repeatRate) {
  if (repeatRate <= 0.0f) {
    Log::Warning("'{}': '{}' repeats every {} s; invoked once", GetGameObject().Name(), operation, repeatRate);
  }
  Schedule(operation, delay, repeatRate);
}

void Behaviour::CancelInvoke() { Engine::Current().GetDelayedCalls().Cancel(*this, {}); }

void Behaviour::CancelInvoke(std::string_view operation) {
  // An empty name means every call to Cancel, so it is stopped here and cancels nothing.
  if (!operation.empty()) Engine::Current().GetDelayedCalls().Cancel(*this, operation);
}

bool Behaviour::IsInvoking() const { return Engine::Current().GetDelayedCalls().IsPending(*this, {}); }

bool Behaviour::IsInvoking(std::string_view operation) const {
  return !operation.empty() && Engine::Current().GetDelayedCalls().IsPending(*this, operation);
}

void Behaviour::OnTornDown() {
  StopAllCoroutines();
  // Pending entries point at this behaviour; cancelling lets RunDue skip them without touching it
  // once it is freed.
  CancelInvoke();
}

}  // namespace engine
