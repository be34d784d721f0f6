// An ordered list of callbacks raised together, as widgets and contact adapters expose them.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  void AddListener(Callback callback) { callbacks_.push_back(std::move(callback)); }
  // Replaces whatever was there with this one callback.
  void Set(Callback callback) {
    callbacks_.clear();
    callbacks_.push_back(std::move(callback));
  }
  void RemoveAllListeners() { callbacks_.clear(); }
  bool Empty() const { return callbacks_.empty(); }

  // Callbacks added or removed by a callback take effect from the next raise.
  void Invoke(Args... args) const {
    const std::vector<Callback> snapshot = callbacks_;
    for (const Callback& callback : snapshot) callback(args...);
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace engine
