// Level starts, wins and failures, every earned rewarded video, and the app's start and end, written
// to a local analytics file (one JSON object a line, appended; nothing leaves the machine).
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"
#include "game/platform/ADScene.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class AnalyticsManager : public engine::Behaviour, public SingleInstance<AnalyticsManager> {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kChannel = "GoogleStore";

  void Awake() override;
  void OnDestroy() override;

  void StartLevel(int32_t p_level);
  void FinishLevel(int32_t p_level);
  void FailLevel(int32_t p_level);
  // The app lost the focus (paused) or has it again (resumed).
  void Pause();
  void Resume();
  // Occasions without an event id send nothing.
  void Event(ADScene p_scene);

  // The event id of an earned reward; empty for the occasions that have none.
  static std::string_view EventId(ADScene p_scene);

 private:
  void Write(std::string_view event, std::string_view key, std::string_view value);

  bool writeFailed_ = false;  // said once in the log
};

}  // namespace game
