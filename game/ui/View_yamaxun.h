// The event's exchange stage: the points (reset to 0 when the stage began, as the screen says), the
// time left, and the button that trades the points for gold at the rate it prints.
#pragma once

#include "game/core/SingleInstance.h"
#include "game/ui/EventPanel.h"

#include <cstdint>

namespace game {

class View_yamaxun : public EventPanel, public SingleInstance<View_yamaxun> {
 public:
  static constexpr int32_t kExchangeText = 403;  // "Get {0} gold"
  static constexpr int32_t kNothingText = 404;   // "No points to trade yet"
  static constexpr int32_t kRateText = 407;      // "1 point = {0} gold"

  engine::Ref<engine::Text> text_rate;

  void Awake() override;
  void OnDestroy() override;

  // The exchange: the gold printed on the button, credited and shown by the reward pop-up.
  void ClickGetCallback();

 protected:
  void Refresh(const GameData& data) override;
};

}  // namespace game
