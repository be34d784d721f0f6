// One warning per switched-off spell, so per-frame callers do not flood the log.
#include "engine/physics/MoveCallGuard.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <cmath>

namespace engine {

bool MoveCallGuard::Allows(const Component& mover, std::string_view call, Vector3 value) {
  const std::string& name = mover.GetGameObject().Name();
  if (!mover.IsActiveAndEnabled()) {
    if (!reportedOff_) Log::Warning("{} on '{}' ignored: the component is disabled or its object inactive", call, name);
    reportedOff_ = true;
    return false;
  }
  reportedOff_ = false;
  if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return true;
  Log::Warning("{} on '{}' ignored: ({}, {}, {}) is not finite", call, name, value.x, value.y, value.z);
  return false;
}

}  // namespace engine
