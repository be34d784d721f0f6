// A ring of m_bulletNum bullets fired at once, evenly spread over the full circle.
#pragma once

#include "game/player/BaseShot.h"

namespace game {

class CircleShot : public BaseShot {
 public:
  void Shot() override;

 protected:
  // Angles (in [0, 360)) the ring leaves out.
  virtual bool Skips(float /*angle*/) const { return false; }
};

}  // namespace game
