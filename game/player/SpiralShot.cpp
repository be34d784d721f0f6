// The spiral.
#include "game/player/SpiralShot.h"

namespace game {

// Fires lines of a single bullet, each angle worked out from the index: starting at 180 with a
// shift of 5, index 3 leaves at 195.
void SpiralShot::Shot() {
  if (!CheckBulletNumAndSpeed()) return;
  StartLines(1, m_betweenDelay, [this](PatternBullet& bullet, int32_t index, int32_t) {
    ShotBullet(&bullet, m_bulletSpeed, m_startAngle + m_shiftAngle * static_cast<float>(index));
  });
}

}  // namespace game
