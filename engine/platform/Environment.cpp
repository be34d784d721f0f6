// The process environment as an EnvironmentReader.
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace engine {

EnvironmentReader SystemEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

}  // namespace engine
