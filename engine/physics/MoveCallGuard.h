// Refuses calls on a switched-off mover (said once, until it has been switched on again) and moves or
// places that are not finite (said each time).
#pragma once

#include "engine/math/Vector.h"

#include <string_view>

namespace engine {

class Component;

class MoveCallGuard {
 public:
  // True when the mover is enabled on an active object and `value` is finite.
  bool Allows(const Component& mover, std::string_view call, Vector3 value);

 private:
  bool reportedOff_ = false;
};

}  // namespace engine
