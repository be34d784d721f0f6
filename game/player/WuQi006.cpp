// The black-hole weapon.
#include "game/player/WuQi006.h"

#include "game/player/BaseShot.h"
#include "game/player/ShotCtrl.h"

namespace game {

// Sets the bullet size of each emitter for the current strength before the rhythm is switched,
// then fires the emitters singly, 1.5 s apart, in the order first, third, second, fourth.
void WuQi006::WuQiActive(bool p_active) {
  const float size = ForStrength(kBulletSizes);
  for (const engine::Ref<ShotCtrl>& ctrl : shotCtrl) {
    if (BaseShot* shot = FirstShot(ctrl.Get())) shot->bulletSize = {size, size, size};
  }
  SwitchRhythm(p_active, shotCtrl, [this] { return Fire(); });
}

engine::Routine WuQi006::Fire() {
  while (activeState) {
    for (const size_t next : {0u, 2u, 1u, 3u}) {
      StartShot(shotCtrl[next]);
      co_await engine::Wait(kStep);
    }
  }
}

}  // namespace game
