// The host activity that embeds the game: splash screen, vibration, ads. Reached by method name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using HostArg = std::variant<int32_t, std::string>;

struct HostCallResult {
  bool ok = true;
  std::string error;  // why it failed, when it did
};

// What the host sends back: an operation of a named scene object, with one text argument.
struct HostMessage {
  std::string object;
  std::string method;
  std::string arg;
};

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  // The messages the host sent since the last call, oldest first; the game hands them on each frame.
  virtual std::vector<HostMessage> TakeMessages() { return {}; }
  // Synchronous. A failure comes back as a result; a host may still throw, and callers guard that.
  virtual HostCallResult Call(std::string_view method, const std::vector<HostArg>& args) = 0;

  // The host the game runs in; none (null) when it runs without one.
  static HostActivity* Current();
  static void SetCurrent(HostActivity* host);
};

std::string FormatHostCall(std::string_view method, const std::vector<HostArg>& args);

}  // namespace game
