// A count that moves whenever some component may have begun to listen to something it did not (a
// component added, a callback list changed, a default step that learned it is not overridden), so
// that answers about who listens can be kept until it moves.
#pragma once

#include <cstdint>

namespace engine {

class ListenerEpoch {
 public:
  static std::uint64_t Now() { return now_; }
  static void Move() { ++now_; }

 private:
  inline static std::uint64_t now_ = 1;
};

}  // namespace engine
