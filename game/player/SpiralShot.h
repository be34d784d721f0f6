// A spiral: one bullet at a time, each turned m_shiftAngle further than the last.
#pragma once

#include "game/player/BaseShot.h"

namespace game {

class SpiralShot : public BaseShot {
 public:
  float m_startAngle = 180.0f;
  float m_shiftAngle = 5.0f;
  float m_betweenDelay = 0.2f;

  void Shot() override;
};

}  // namespace game
