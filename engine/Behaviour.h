// A component with timed routines and delayed calls of its named operations.
#pragma once

#include "engine/Component.h"
#include "engine/DelayedCalls.h"
#include "engine/Routine.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
template <typename>
struct MemberClass;
template <typename C>
struct MemberClass<void (C::*)()> {
  using type = C;
};
}  // namespace detail

// Adapts a member function to an operation:
//   static constexpr Operation kOperations[] = {{"ShakeEnd", &CallOperation<&God::ShakeEnd>}};
template <auto Method>
void CallOperation(Behaviour& behaviour);

class Behaviour : public Component {
 public:
  // Routines need an active object; on an inactive one nothing starts (logged) and 0 is returned.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  int RunningRoutineCount() const { return routineCount_; }

  // Delayed calls run in game time, also while the object is inactive; destruction ends them.
  void Invoke(std::string_view operation, float delay);
  void InvokeRepeating(std::string_view operation, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view operation) const;

 protected:
  // The class's named operations; a class with delayed calls returns its static table.
  virtual std::span<const Operation> Operations() const { return {}; }
  // The operation of that name: in Operations() by default. A class that adds operations to those of
  // its parent class searches its own table and then asks the parent, so no table repeats another.
  virtual const Operation* FindOperation(std::string_view name) const { return FindIn(Operations(), name); }
  static const Operation* FindIn(std::span<const Operation> table, std::string_view name);
  void OnDeactivated() override { StopAllCoroutines(); }
  void OnTornDown() override;

 private:
  friend class RoutineScheduler;
  friend class DelayedCalls;
  void Schedule(std::string_view operation, float delay, float repeatRate);

  int routineCount_ = 0;
  // Kept by DelayedCalls: the sequences of this behaviour's pending calls, so cancelling looks at
  // this behaviour's own calls only.
  std::vector<std::uint64_t> pendingCalls_;
};

template <auto Method>
void CallOperation(Behaviour& behaviour) {
  using Class = typename detail::MemberClass<decltype(Method)>::type;
  (static_cast<Class&>(behaviour).*Method)();
}

}  // namespace engine
