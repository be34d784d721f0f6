// The homing stream.
#include "game/player/HomingShot.h"

#include "engine/GameObject.h"

namespace game {

// Sends a single way through StartLines and looks the target up anew for each bullet, as it may
// leave play during the stream.
void HomingShot::Shot() {
  if (!CheckBulletNumAndSpeed()) return;
  StartLines(1, m_betweenDelay, [this](PatternBullet& bullet, int32_t, int32_t) {
    const engine::GameObject* target = ResolveTarget(m_targetTransform, m_setTargetFromTag, m_targetTagName);
    if (target == nullptr || !target->ActiveInHierarchy()) {
      ShotBullet(&bullet, m_bulletSpeed, HeadingAngle());
      return;
    }
    // Aimed from the bullet's own position, so it starts out facing the target and homing only has
    // to follow later movement.
    const float angle =
        PatternBullet::AngleTowards(Axis(), bullet.GetTransform().Position(), target->GetTransform().Position());
    ShotBullet(&bullet, m_bulletSpeed, angle,
               {true, m_targetTransform, m_homingAngleSpeed, m_homingBeginDelayTime, m_homingDurationTime}, {}, {});
  });
}

}  // namespace game
