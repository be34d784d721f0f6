// The revive offer after a hit: a completed video revives, the end of its five-second countdown
// loses the level.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class View_revive : public ViewPanel {
 public:
  static constexpr int32_t kCountdownFrom = 5;

  engine::Ref<engine::GameObject> bt_revive;
  engine::Ref<engine::Text> text_time;  // the countdown number

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The revive button: a rewarded video, whose reward is the revive.
  void ClickCallback();
  // The rewarded video was watched to the end.
  void ADfinishCallback();
  // Back declines the offer: the level is lost at once, as when the countdown ends.
  bool OnBackKey() override;

 private:
  engine::Routine Countdown();
  void Decline();
};

}  // namespace game
