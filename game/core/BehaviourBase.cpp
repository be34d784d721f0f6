// Host calls from scene components.
#include "game/core/BehaviourBase.h"

#include "engine/Log.h"

#include <exception>

namespace game {

// Passes a method name and its arguments to the current host and reduces each outcome to a bool. A
// missing host is a warning; a result that is not ok and an exception of whatever type are logged
// as errors, and all of these return false.
bool BehaviourBase::CallHostActivity(std::string_view p_method, const std::vector<HostArg>& p_objs) {
  HostActivity* host = HostActivity::Current();
  if (host == nullptr) {
    engine::Log::Warning("host call {} skipped: the game runs without a host", FormatHostCall(p_method, p_objs));
    return false;
  }
  try {
    const HostCallResult result = host->Call(p_method, p_objs);
    if (!result.ok) engine::Log::Error("host call {} failed: {}", FormatHostCall(p_method, p_objs), result.error);
    return result.ok;
  } catch (const std::exception& e) {
    engine::Log::Error("host call {} failed: {}", FormatHostCall(p_method, p_objs), e.what());
  } catch (...) {
    engine::Log::Error("host call {} failed: unknown error", FormatHostCall(p_method, p_objs));
  }
  return false;
}

}  // namespace game
