// The frost weapon's rhythm; the lightning weapon shares it.
#include "game/player/WuQi008.h"

namespace game {

void WuQi008::WuQiActive(bool p_active) {
  _shotSpeed = ForStrength(kShotSpeeds);
  SwitchRhythm(p_active, shotCtrl, [this] { return Fire(); });
}

engine::Routine WuQi008::Fire() {
  const float step = _shotSpeed * 0.5f;
  while (activeState) {
    StartShot(shotCtrl[0]);
    StartShot(shotCtrl[1]);
    co_await engine::Wait(step);
    StartShot(shotCtrl[2]);
    StartShot(shotCtrl[3]);
    co_await engine::Wait(step);
  }
}

}  // namespace game
