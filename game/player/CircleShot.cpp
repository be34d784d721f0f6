// The ring.
#include "game/player/CircleShot.h"

#include "engine/GameObject.h"

namespace game {

// Fires the whole ring in one call: 8 bullets leave 45 degrees apart, counted from 0, and an angle
// that Skips rejects takes no bullet.
void CircleShot::Shot() {
  if (!CheckBulletNumAndSpeed()) return;
  const float step = 360.0f / static_cast<float>(m_bulletNum);
  for (int32_t i = 0; i < m_bulletNum; ++i) {
    const float angle = step * static_cast<float>(i);
    if (Skips(angle)) continue;
    PatternBullet* bullet = GetBullet(GetTransform().Position(), GetTransform().Rotation());
    // Without a bullet the ring ends early, but FiredShot and FinishedShot still run.
    if (bullet == nullptr) break;
    ShotBullet(bullet, m_bulletSpeed, angle);
    AutoReleaseBullet(bullet);
  }
  FiredShot();
  FinishedShot();
}

}  // namespace game
