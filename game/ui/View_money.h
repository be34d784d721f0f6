// The event's first stage: the points collected so far, the time left, what the event is, and the
// exchange that opens in the second stage.
#pragma once

#include "game/core/SingleInstance.h"
#include "game/ui/EventPanel.h"

#include <cstdint>

namespace game {

class View_money : public EventPanel, public SingleInstance<View_money> {
 public:
  static constexpr int32_t kOpensInText = 125;  // "Exchange in {0} days"

  void Awake() override;
  void OnDestroy() override;

 protected:
  void Refresh(const GameData& data) override;
  bool ShowsCurrentStage(const GameData& data) const override;
  // The first stage is over: the second begins (once, whoever notices first) and its screen opens.
  void PhaseEnded() override;
};

}  // namespace game
