// The nova: a ring of pellets bursting out from the ship all round at once, on a steady beat.
// Pellets hit like turret shells: one block each, then gone.
#pragma once

#include "game/player/WuQi.h"

namespace game {

class WuQi010 : public WuQi {
 public:
  static constexpr ByBracket<float> kShotCds = {3.0f, 2.5f, 2.0f, 1.5f, 1.0f};

  float _shotCd = 3.0f;  // seconds between rings
  engine::Ref<ShotCtrl> shotCtrl01;

  void WuQiActive(bool p_active) override;

 private:
  engine::Routine Fire();
};

}  // namespace game
