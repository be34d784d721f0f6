// An ordered list of callbacks raised together, as widgets and contact adapters expose them.
#pragma once

#include "engine/ListenerEpoch.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A raise walks the callbacks as they were when it began, without copying them: the list is shared
// with the raise, and a change made meanwhile (by a callback) copies it first.
template <typename... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  void AddListener(Callback callback) { Writable().push_back(std::move(callback)); }
  // Replaces whatever was there with this one callback.
  void Set(Callback callback) {
    std::vector<Callback>& callbacks = Writable();
    callbacks.clear();
    callbacks.push_back(std::move(callback));
  }
  void RemoveAllListeners() {
    if (!Empty()) Writable().clear();
  }
  bool Empty() const { return callbacks_ == nullptr || callbacks_->empty(); }

  // Callbacks added or removed by a callback take effect from the next raise.
  void Invoke(Args... args) const {
    if (Empty()) return;
    const std::shared_ptr<const std::vector<Callback>> raised = callbacks_;
    for (const Callback& callback : *raised) callback(args...);
  }

 private:
  std::vector<Callback>& Writable() {
    ListenerEpoch::Move();
    if (callbacks_ == nullptr) {
      callbacks_ = std::make_shared<std::vector<Callback>>();
    } else if (callbacks_.use_count() > 1) {
      callbacks_ = std::make_shared<std::vector<Callback>>(*callbacks_);
    }
    return *callbacks_;
  }

  std::shared_ptr<std::vector<Callback>> callbacks_;
};

}  // namespace engine
