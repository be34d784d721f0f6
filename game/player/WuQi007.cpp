// The sweeper weapon.
#include "game/player/WuQi007.h"

namespace game {

// Starts the two emitters alternately; _shotSpeed covers a full round, so at 1.6 each start is
// followed by 0.8 s of waiting.
void WuQi007::WuQiActive(bool p_active) {
  _shotSpeed = ForStrength(kShotSpeeds);
  SwitchRhythm(p_active, shotCtrl, [this] { return Fire(); });
}

engine::Routine WuQi007::Fire() {
  const float step = _shotSpeed * 0.5f;
  while (activeState) {
    for (const engine::Ref<ShotCtrl>& ctrl : shotCtrl) {
      StartShot(ctrl);
      co_await engine::Wait(step);
    }
  }
}

}  // namespace game
