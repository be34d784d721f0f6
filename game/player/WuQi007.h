// The sweeper: two spiral emitters taking turns, each sweeping a stream of needles round the ship.
// Needles hit like laser shots: one block each, then gone.
#pragma once

#include "game/player/WuQi.h"

namespace game {

class WuQi007 : public WuQi {
 public:
  static constexpr ByBracket<float> kShotSpeeds = {1.6f, 1.2f, 0.9f, 0.7f, 0.5f};

  float _shotSpeed = 1.6f;                        // seconds for both emitters
  std::array<engine::Ref<ShotCtrl>, 2> shotCtrl;  // shotCtrl01, shotCtrl02

  void WuQiActive(bool p_active) override;

 private:
  engine::Routine Fire();
};

}  // namespace game
