// A fan whose bullets snake along their ways: each heading swings m_waveRangeSize degrees peak to
// peak around its way at m_waveSpeed.
#pragma once

#include "game/player/BaseShot.h"

namespace game {

class SineWaveFanShot : public BaseShot {
 public:
  int32_t m_wayNum = 5;
  float m_centerAngle = 180.0f;
  float m_betweenAngle = 10.0f;
  float m_nextLineDelay = 0.1f;
  float m_waveSpeed = 10.0f;
  float m_waveRangeSize = 40.0f;

  void Shot() override;
};

}  // namespace game
