// The ring with a gap.
#include "game/player/HoleCircleShot.h"

#include <cmath>

namespace game {

// Brings the gap's centre into one turn before firing, -30 becoming 330, then leaves out angles
// within half m_holeSize of it.
void HoleCircleShot::Shot() {
  m_holeCenterAngle = std::fmod(m_holeCenterAngle, 360.0f);
  if (m_holeCenterAngle < 0.0f) m_holeCenterAngle += 360.0f;
  CircleShot::Shot();
}

bool HoleCircleShot::Skips(float angle) const {
  return std::fabs(std::remainder(angle - m_holeCenterAngle, 360.0f)) <= m_holeSize / 2.0f;
}

}  // namespace game
