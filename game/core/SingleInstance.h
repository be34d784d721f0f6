// The single-instance registration of the game's managers and screens: `X::Instance()`.
#pragma once

namespace game {

template <typename T>
class SingleInstance {
 public:
  static T* Instance() { return instance_; }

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
