// Base of the scene components that call the host activity by method name.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/HostActivity.h"

namespace game {

class BehaviourBase : public engine::Behaviour {
 public:
  // Calls the host. A failing call (no host, no such method, an error inside the host) is logged and
  // returns false; it never breaks off the caller's step.
  bool CallHostActivity(std::string_view p_method, const std::vector<HostArg>& p_objs = {});
};

}  // namespace game
