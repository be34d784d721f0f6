// A stream of bullets fired one at a time at a target, each homing on it.
#pragma once

#include "engine/Ref.h"
#include "game/player/BaseShot.h"

#include <string>

namespace game {

class HomingShot : public BaseShot {
 public:
  float m_betweenDelay = 0.1f;
  float m_homingAngleSpeed = 20.0f;
  float m_homingBeginDelayTime = 0.0f;
  float m_homingDurationTime = 0.0f;
  bool m_setTargetFromTag = true;
  std::string m_targetTagName = "Player";
  engine::Ref<engine::GameObject> m_targetTransform;

  // Without a target in play the bullets fly along the shot's heading, homing off.
  void Shot() override;
};

}  // namespace game
