// Recording host calls.
#include "game/core/RecordingHost.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>

namespace game {
namespace {
constexpr std::array<std::string_view, 6> kMethods = {"SetSplash",  "HideSplash",         "Shake",
                                                      "LoadInterstitial", "CreateInterstitial", "CreateRewardVideo"};
}  // namespace

bool RecordingHost::HasMethod(std::string_view method) {
  return std::find(kMethods.begin(), kMethods.end(), method) != kMethods.end();
}

HostCallResult RecordingHost::Call(std::string_view method, const std::vector<HostArg>& args) {
  calls_.push_back({std::string(method), args});
  engine::Log::Info("host: {}", FormatHostCall(method, args));
  if (!HasMethod(method)) return {false, fmt::format("the host has no method {}", method)};
  return {};
}

int RecordingHost::CountOf(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.method == method; }));
}

}  // namespace game
