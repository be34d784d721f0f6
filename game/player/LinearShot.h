// A straight stream: m_bulletNum bullets one after another along m_angle.
#pragma once

#include "game/player/BaseShot.h"

namespace game {

class LinearShot : public BaseShot {
 public:
  float m_angle = 180.0f;
  float m_betweenDelay = 0.1f;

  void Shot() override;
};

}  // namespace game
