// An observable event: listener lists by call signature, raised by the owner of a value.
#pragma once

#include "game/core/Delegate.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class FreeEventListener {
 public:
  // Appends; with p_init the whole no-argument list runs once at once, the new listener included.
  void AddListener(const Delegate<>& p_action, bool p_init);
  void AddListener(const Delegate<const std::string&>& p_action) { _listeners_string.push_back(p_action); }
  void AddListener(const Delegate<int32_t>& p_action) { _listeners_int.push_back(p_action); }
  void AddListener(const Delegate<int64_t, int32_t>& p_action) { _listeners_long_int.push_back(p_action); }
  void AddListener(const Delegate<int64_t, const std::string&>& p_action) {
    _listeners_long_string.push_back(p_action);
  }

  // Each removes the last occurrence of the callback, if any.
  void RemoveListener(const Delegate<>& p_action) { RemoveLast(_listeners, p_action); }
  void RemoveListener(const Delegate<const std::string&>& p_action) { RemoveLast(_listeners_string, p_action); }
  void RemoveListener(const Delegate<int32_t>& p_action) { RemoveLast(_listeners_int, p_action); }
  void RemoveListener(const Delegate<int64_t, int32_t>& p_action) { RemoveLast(_listeners_long_int, p_action); }
  void RemoveListener(const Delegate<int64_t, const std::string&>& p_action) {
    RemoveLast(_listeners_long_string, p_action);
  }

  void SendEvent() { Raise(_listeners); }
  void SendEvent(const std::string& p_string) { Raise(_listeners_string, p_string); }
  void SendEvent(int32_t p_int) { Raise(_listeners_int, p_int); }
  void SendEvent(int64_t p_long, int32_t p_int) { Raise(_listeners_long_int, p_long, p_int); }
  void SendEvent(int64_t p_long, const std::string& p_str) { Raise(_listeners_long_string, p_long, p_str); }

  void Clear();
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

 private:
  template <typename List, typename D>
  static void RemoveLast(List& list, const D& action) {
    const auto found = std::find(list.rbegin(), list.rend(), action);
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  // Listeners of destroyed objects are dropped, never called; listeners added or removed by a
  // listener take effect from the next raise.
  template <typename... Args, typename... Values>
  static void Raise(std::vector<Delegate<Args...>>& list, const Values&... values) {
    if (list.empty()) return;
    std::erase_if(list, [](const Delegate<Args...>& d) { return !d.IsAlive(); });
    const std::vector<Delegate<Args...>> snapshot = list;
    for (const Delegate<Args...>& listener : snapshot) listener(values...);
  }

  std::vector<Delegate<>> _listeners;
  std::vector<Delegate<const std::string&>> _listeners_string;
  std::vector<Delegate<int32_t>> _listeners_int;
  std::vector<Delegate<int64_t, int32_t>> _listeners_long_int;
  std::vector<Delegate<int64_t, const std::string&>> _listeners_long_string;
};

}  // namespace game
