// Reading environment variables through a function, so tests can hand in their own.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The variable's value, or nullopt when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

// Reads the process environment.
EnvironmentReader SystemEnvironment();

}  // namespace engine
