// A ring with a gap of m_holeSize degrees centred on m_holeCenterAngle.
#pragma once

#include "game/player/CircleShot.h"

namespace game {

class HoleCircleShot : public CircleShot {
 public:
  float m_holeCenterAngle = 0.0f;
  float m_holeSize = 20.0f;

  void Shot() override;

 protected:
  // Measured round the circle, ends included: a gap centred on 0 takes 350 as well as 10.
  bool Skips(float angle) const override;
};

}  // namespace game
