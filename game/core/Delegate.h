// A callback bound to its receiving object, comparable like the game's delegates (same receiver and
// function) and dead once a receiving component or object is destroyed.
#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace game {

template <typename... Args>
class Delegate {
 public:
  template <typename T>
  Delegate(T* receiver, void (T::*method)(Args...))
      : receiver_(receiver),
        call_([receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); }) {
    static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer too large");
    std::memcpy(method_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<engine::Object, T>) life_ = engine::Ref<engine::Object>(receiver);
    tracksLife_ = std::is_base_of_v<engine::Object, T>;
  }
  explicit Delegate(void (*function)(Args...)) : function_(function), call_(function) {}

  // False once the receiving scene object has been destroyed.
  bool IsAlive() const { return !tracksLife_ || static_cast<bool>(life_); }
  void operator()(Args... args) const {
    if (IsAlive()) call_(std::forward<Args>(args)...);
  }
  bool operator==(const Delegate& other) const {
    return receiver_ == other.receiver_ && function_ == other.function_ && method_ == other.method_;
  }

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  const void* receiver_ = nullptr;
  void (*function_)(Args...) = nullptr;
  MethodBytes method_{};
  std::function<void(Args...)> call_;
  engine::Ref<engine::Object> life_;
  bool tracksLife_ = false;
};

}  // namespace game
