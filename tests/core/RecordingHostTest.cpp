// The desktop host's record of calls stays bounded over a long run (a vibration per destroyed block).
#include "game/core/RecordingHost.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace game {

TEST(RecordingHost, KeepsTheRecentCallsAndLetsTheOldestGoOverALongRun) {
  RecordingHost host;
  engine::Log::SetStderrEnabled(false);
  host.Call("SetSplash", {});
  for (size_t i = 0; i < 5 * RecordingHost::kKeptCalls; ++i) host.Call("Shake", {HostArg(int32_t{25})});
  host.Call("HideSplash", {});
  engine::Log::SetStderrEnabled(true);

  EXPECT_LE(host.Calls().size(), 2 * RecordingHost::kKeptCalls);
  EXPECT_GE(host.Calls().size(), RecordingHost::kKeptCalls);
  EXPECT_EQ(host.Calls().back().method, "HideSplash");
  EXPECT_EQ(host.CountOf("SetSplash"), 0);
}

}  // namespace game
