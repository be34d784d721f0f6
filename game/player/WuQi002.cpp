// The four-emitter weapon.
#include "game/player/WuQi002.h"

namespace game {

// Fires four emitters in turn, a quarter of _shotSpeed apart, so a full round lasts _shotSpeed
// seconds. Fire works out its step once, so _shotSpeed must be set before the rhythm starts, and a
// new strength counts from the next switch.
void WuQi002::WuQiActive(bool p_active) {
  _shotSpeed = ForStrength(kShotSpeeds);
  SwitchRhythm(p_active, shotCtrl, [this] { return Fire(); });
}

// 1, 3, 2, 4: the emitters alternate sides.
engine::Routine WuQi002::Fire() {
  const float step = _shotSpeed * 0.25f;
  while (activeState) {
    StartShot(shotCtrl[0]);
    for (const size_t next : {2u, 1u, 3u}) {
      co_await engine::Wait(step);
      if (activeState) StartShot(shotCtrl[next]);
    }
    co_await engine::Wait(step);
  }
}

}  // namespace game
