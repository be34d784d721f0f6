// The host's "Shake" vibrates the device for its milliseconds, where the platform can.
#include "engine/platform/Platform.h"
#include "game/core/RecordingHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

class VibrationRecorder : public engine::Platform::Backend {
 public:
  void OpenAddress(const std::string&) override {}
  void SetClipboard(const std::string&) override {}
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  std::vector<int> vibrations;
};

TEST(HostVibration, ShakeVibratesForItsMilliseconds) {
  VibrationRecorder device;
  engine::Platform::SetBackend(&device);
  RecordingHost host;
  host.Call("Shake", {HostArg(int32_t{25})});
  host.Call("Shake", {HostArg(std::string("long"))});  // not a length: nothing
  host.Call("Shake", {});
  host.Call("HideSplash", {});
  engine::Platform::SetBackend(nullptr);
  EXPECT_EQ(device.vibrations, std::vector<int>{25});
  EXPECT_EQ(host.CountOf("Shake"), 3);
}

}  // namespace
}  // namespace game
