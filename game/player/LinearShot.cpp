// The straight stream.
#include "game/player/LinearShot.h"

namespace game {

// Gives StartLines one way and m_betweenDelay, with the same fixed angle for each bullet.
void LinearShot::Shot() {
  if (!CheckBulletNumAndSpeed()) return;
  StartLines(1, m_betweenDelay,
             [this](PatternBullet& bullet, int32_t, int32_t) { ShotBullet(&bullet, m_bulletSpeed, m_angle); });
}

}  // namespace game
