// A fan of m_wayNum ways whose bullets home on a target, line after line.
#pragma once

#include "engine/Ref.h"
#include "game/player/BaseShot.h"

#include <string>

namespace game {

class NwayHomingShot : public BaseShot {
 public:
  int32_t m_wayNum = 5;
  float m_centerAngle = 180.0f;
  float m_betweenAngle = 10.0f;
  float m_nextLineDelay = 0.1f;
  float m_homingBeginDelayTime = 0.0f;
  float m_homingDurationTime = 0.0f;
  float m_homingAngleSpeed = 20.0f;
  bool m_setTargetFromTag = true;
  std::string m_targetTagName = "Player";
  engine::Ref<engine::GameObject> m_targetTransform;

  void Shot() override;
};

}  // namespace game
