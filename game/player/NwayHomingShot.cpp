// The homing N-way fan.
#include "game/player/NwayHomingShot.h"

namespace game {

// Fires fans through StartLines: each bullet starts on its way's angle, not aimed at the target,
// and ResolveTarget runs before m_targetTransform is passed on for homing.
void NwayHomingShot::Shot() {
  if (!CheckBulletNumSpeedAndWays(m_wayNum)) return;
  StartLines(m_wayNum, m_nextLineDelay, [this](PatternBullet& bullet, int32_t, int32_t way) {
    ResolveTarget(m_targetTransform, m_setTargetFromTag, m_targetTagName);
    ShotBullet(&bullet, m_bulletSpeed, NwayAngle(m_wayNum, m_centerAngle, m_betweenAngle, way),
               {true, m_targetTransform, m_homingAngleSpeed, m_homingBeginDelayTime, m_homingDurationTime}, {}, {});
  });
}

}  // namespace game
