// The slow-motion overlay's clock speed.
#include "game/ui/View_gameblack.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/player/PlayerManager.h"

namespace game {

// Turns the ship's slow-motion event into showing or hiding the panel, which in turn drives the
// clock: 0.15 while enabled, then 1 on disabling, whatever the speed was before.
void View_gameblack::ListenToTheShip() {
  PlayerManager::Required().event_slow_motion.AddListener(Delegate<int32_t>(this, &View_gameblack::SlowMotionChanged));
}

void View_gameblack::SlowMotionChanged(int32_t p_shown) {
  if (p_shown != 0) {
    Show();
  } else {
    Hide();
  }
}

void View_gameblack::OnEnable() { engine::Time::SetTimeScale(kSlowClock); }

void View_gameblack::OnDisable() { engine::Time::SetTimeScale(1.0f); }

}  // namespace game
