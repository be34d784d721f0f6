// The revive offer after a hit: a completed video revives, the end of its five-second countdown
// loses the level.
#pragma once

#include "engine/Routine.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>

namespace game {

class View_revive : public ViewPanel {
 public:
  static constexpr float kCountdownSeconds = 5.0f;

  void OnEnable() override;
  void OnDisable() override;
  // The revive button: a rewarded video, whose reward is the revive.
  void ClickCallback();
  // The rewarded video was watched to the end.
  void ADfinishCallback();
  // The number on screen.
  int32_t count() const { return count_; }

 private:
  engine::Routine Countdown();
  int32_t count_ = 0;
};

}  // namespace game
