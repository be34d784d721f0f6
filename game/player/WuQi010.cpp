// The nova weapon.
#include "game/player/WuQi010.h"

namespace game {

// Starts a single emitter, then waits _shotCd; SwitchRhythm takes a list, so the lone reference
// goes in with count one.
void WuQi010::WuQiActive(bool p_active) {
  _shotCd = ForStrength(kShotCds);
  SwitchRhythm(p_active, {&shotCtrl01, 1}, [this] { return Fire(); });
}

engine::Routine WuQi010::Fire() {
  while (activeState) {
    StartShot(shotCtrl01);
    co_await engine::Wait(_shotCd);
  }
}

}  // namespace game
