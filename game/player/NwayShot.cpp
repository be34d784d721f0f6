// The plain N-way fan, scaled to the weapon's bullet size.
#include "game/player/NwayShot.h"

#include "engine/GameObject.h"

namespace game {

// Fires fans of bullets scaled to bulletSize, with a zero size replaced by one, around a centre
// angle read from the source when there is one.
void NwayShot::Shot() {
  if (!CheckBulletNumSpeedAndWays(m_wayNum)) return;
  if (bulletSize == engine::Vector3::Zero()) bulletSize = engine::Vector3::One();
  FollowSource();
  StartLines(m_wayNum, m_nextLineDelay, [this](PatternBullet& bullet, int32_t index, int32_t way) {
    // Read again only at the first way of a later line, so that one fan keeps a single centre.
    if (way == 0 && index > 0 && !LockDirection) FollowSource();
    bullet.GetTransform().SetLocalScale(bulletSize);
    ShotBullet(&bullet, m_bulletSpeed, NwayAngle(m_wayNum, m_centerAngle, m_betweenAngle, way),
               {desDistance, desWaitTime, desEffect});
  });
}

void NwayShot::FollowSource() {
  if (const engine::GameObject* source = sourceTarget.Get()) {
    // The sign is turned round: a source at 30 gives a centre of -30.
    m_centerAngle = -source->GetTransform().LocalEulerAngles().y;
  }
}

}  // namespace game
