// Recording host calls.
#include "game/core/RecordingHost.h"

#include "engine/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {
// Each call is recorded and logged before its name is looked up in this table, so refused calls
// show in the record too. A known name simply succeeds, except that CreateRewardVideo goes on to
// ShowVideo and Shake to the platform's vibration. The preset videoOutcome_ decides which message
// a video queues through Report, and messages_ holds it until TakeMessages empties the queue.
constexpr std::array<std::string_view, 6> kMethods = {"SetSplash",        "HideSplash",         "Shake",
                                                      "LoadInterstitial", "CreateInterstitial", "CreateRewardVideo"};
}  // namespace

bool RecordingHost::HasMethod(std::string_view method) {
  return std::find(kMethods.begin(), kMethods.end(), method) != kMethods.end();
}

HostCallResult RecordingHost::Call(std::string_view method, const std::vector<HostArg>& args) {
  // Dropping half the record at once keeps the costly erase at the front rare: at 512 calls the
  // oldest 256 go, and the new one makes 257.
  if (calls_.size() == 2 * kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
  calls_.push_back({std::string(method), args});
  engine::Log::Info("host: {}", FormatHostCall(method, args));
  if (!HasMethod(method)) return {false, fmt::format("the host has no method {}", method)};
  if (method == "CreateRewardVideo") return ShowVideo();
  if (method == "Shake") Vibrate(args);
  return {};
}

// Every outcome is reported by message, so it reaches the game on a later frame, never inside the
// call that asked for the video.
HostCallResult RecordingHost::ShowVideo() {
  switch (videoOutcome_) {
    case VideoOutcome::Watched:
      Report("RewardVideoFinish");
      return {};
    case VideoOutcome::Skipped:
      Report("RewardVideoClosed");
      return {};
    // A failure is told twice: at once by the false result, and later by the closing message.
    case VideoOutcome::Failed:
      Report("RewardVideoClosed");
      return {false, "no rewarded video to show"};
    case VideoOutcome::Playing:
      return {};
  }
  return {};
}

// "Shake" carries its length in milliseconds.
void RecordingHost::Vibrate(const std::vector<HostArg>& args) {
  const int32_t* const milliseconds = args.empty() ? nullptr : std::get_if<int32_t>(&args.front());
  if (milliseconds != nullptr) engine::Platform::Vibrate(*milliseconds);
}

void RecordingHost::EndVideo(VideoOutcome outcome) {
  Report(outcome == VideoOutcome::Watched ? "RewardVideoFinish" : "RewardVideoClosed");
}

void RecordingHost::Report(std::string_view method) {
  messages_.push_back({std::string(kAdManagerObject), std::string(method), ""});
}

std::vector<HostMessage> RecordingHost::TakeMessages() { return std::exchange(messages_, {}); }

// Counts over the kept calls, so those Call has already dropped are missing from the total.
int RecordingHost::CountOf(std::string_view method) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.method == method; }));
}

}  // namespace game
