// The single-instance registration of the game's managers and screens: `X::Instance()`, or
// `X::Required()` for the managers start-up always builds.
#pragma once

#include <cassert>

namespace game {

template <typename T>
class SingleInstance {
 public:
  // Null when there is none: for what may truly be missing (a screen not built yet, optional services).
  static T* Instance() { return instance_; }
  // For what start-up always builds: a missing one is a wiring fault, asserted rather than skipped.
  static T& Required() {
    assert(instance_ != nullptr && "a manager start-up always builds is missing");
    return *instance_;
  }

 protected:
  // Called from the component's creation step.
  static void RegisterInstance(T* self) { instance_ = self; }
  // Called when it is destroyed; a later instance that took over stays registered.
  static void UnregisterInstance(T* self) {
    if (instance_ == self) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace game
