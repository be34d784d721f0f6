// The current host, and how a call reads in the log.
#include "game/core/HostActivity.h"

#include <fmt/format.h>

namespace game {
namespace {
HostActivity* current = nullptr;
}  // namespace

HostActivity* HostActivity::Current() { return current; }

void HostActivity::SetCurrent(HostActivity* host) { current = host; }

std::string FormatHostCall(std::string_view method, const std::vector<HostArg>& args) {
  std::string text = fmt::format("{}(", method);
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    if (const auto* number = std::get_if<int32_t>(&args[i])) {
      text += std::to_string(*number);
    } else {
      text += fmt::format("\"{}\"", std::get<std::string>(args[i]));
    }
  }
  return text + ")";
}

}  // namespace game
