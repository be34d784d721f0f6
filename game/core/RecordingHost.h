// The host of the headless and desktop builds: it has the game's six methods, records every call
// and logs one line per call. It shows no splash and no ads.
#pragma once

#include "game/core/HostActivity.h"

namespace game {

struct HostCall {
  std::string method;
  std::vector<HostArg> args;
};

class RecordingHost : public HostActivity {
 public:
  HostCallResult Call(std::string_view method, const std::vector<HostArg>& args) override;

  const std::vector<HostCall>& Calls() const { return calls_; }
  int CountOf(std::string_view method) const;
  static bool HasMethod(std::string_view method);

 private:
  std::vector<HostCall> calls_;
};

}  // namespace game
