// The waving fan.
#include "game/player/SineWaveFanShot.h"

namespace game {

// Fires nothing when the check of bullet number, speed and ways fails; otherwise each bullet takes
// its heading from its way in the fan and carries the wave settings along.
void SineWaveFanShot::Shot() {
  if (!CheckBulletNumSpeedAndWays(m_wayNum)) return;
  StartLines(m_wayNum, m_nextLineDelay, [this](PatternBullet& bullet, int32_t, int32_t way) {
    ShotBullet(&bullet, m_bulletSpeed, NwayAngle(m_wayNum, m_centerAngle, m_betweenAngle, way), {}, {},
               {true, m_waveSpeed, m_waveRangeSize});
  });
}

}  // namespace game
