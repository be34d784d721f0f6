// An EnvironmentReader over a fixed set of variables, for tests.
#pragma once

#include <map>
#include <string>

#include "engine/platform/Environment.h"

namespace engine {

inline EnvironmentReader FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

}  // namespace engine
