// The host of the headless and desktop builds: it has the game's six methods, records every call
// and logs one line per call. It shows no splash and no ads: a rewarded video counts as watched at
// once and is reported back to the ad manager like a real host does, by message on a later frame
// (tests may have it skipped or failed instead, which is reported as a video closed unpaid).
#pragma once

#include "game/core/HostActivity.h"

namespace game {

struct HostCall {
  std::string method;
  std::vector<HostArg> args;
};

// Playing: the video stays on screen until EndVideo says how it ended.
enum class VideoOutcome { Watched, Skipped, Failed, Playing };

class RecordingHost : public HostActivity {
 public:
  static constexpr std::string_view kAdManagerObject = "AdManager";

  HostCallResult Call(std::string_view method, const std::vector<HostArg>& args) override;
  std::vector<HostMessage> TakeMessages() override;
  void SetVideoOutcome(VideoOutcome outcome) { videoOutcome_ = outcome; }
  // The video on screen ends now: watched (its reward is reported) or else closed unpaid.
  void EndVideo(VideoOutcome outcome);

  // A long run makes a call for every block's death (the vibration): the oldest calls are let go once
  // twice this many are kept, so the record never grows without end.
  static constexpr size_t kKeptCalls = 256;

  // The calls in order; at least the last kKeptCalls of them.
  const std::vector<HostCall>& Calls() const { return calls_; }
  int CountOf(std::string_view method) const;
  static bool HasMethod(std::string_view method);

 private:
  HostCallResult ShowVideo();
  void Vibrate(const std::vector<HostArg>& args);
  void Report(std::string_view method);

  std::vector<HostCall> calls_;
  std::vector<HostMessage> messages_;
  VideoOutcome videoOutcome_ = VideoOutcome::Watched;
};

}  // namespace game
