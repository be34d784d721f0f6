// Idle (or playing) objects kept in lists by name, as the audio and effect managers pool them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

template <typename T>
class PoolByName {
 public:
  using List = std::vector<T*>;

  // The list of `name`, or null before its first use.
  const List* Find(std::string_view name) const {
    const auto it = lists_.find(name);
    return it != lists_.end() ? &it->second : nullptr;
  }
  // The list of `name`, made on first use.
  List& Of(std::string_view name) {
    const auto it = lists_.find(name);
    return it != lists_.end() ? it->second : lists_.emplace(std::string(name), List{}).first->second;
  }
  // Takes the oldest entry of `name` out of its list; null when there is none.
  T* TakeFirst(std::string_view name) {
    const auto it = lists_.find(name);
    if (it == lists_.end() || it->second.empty()) return nullptr;
    T* const first = it->second.front();
    it->second.erase(it->second.begin());
    return first;
  }

 private:
  std::map<std::string, List, std::less<>> lists_;
};

}  // namespace game
