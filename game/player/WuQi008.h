// Frost: pairs of emitters in turn, whose bullets push the blocks around them away from the ship.
#pragma once

#include "game/player/WuQi.h"

namespace game {

class WuQi008 : public WuQi {
 public:
  static constexpr ByBracket<float> kShotSpeeds = {0.8f, 0.6f, 0.4f, 0.3f, 0.2f};

  float _shotSpeed = 0.2f;                        // seconds for both pairs
  std::array<engine::Ref<ShotCtrl>, 4> shotCtrl;  // shotCtrl01 … shotCtrl04

  void WuQiActive(bool p_active) override;

 private:
  engine::Routine Fire();
};

}  // namespace game
