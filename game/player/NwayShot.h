// A fan of m_wayNum ways, line after line, optionally aimed along a source object's heading.
#pragma once

#include "engine/Ref.h"
#include "game/player/BaseShot.h"

#include <string>

namespace game {

class NwayShot : public BaseShot {
 public:
  int32_t m_wayNum = 5;
  float m_centerAngle = 180.0f;
  float m_betweenAngle = 10.0f;
  float m_nextLineDelay = 0.1f;
  // When set, the fan points where it heads (minus its local turn about y).
  engine::Ref<engine::GameObject> sourceTarget;
  // Keeps the direction the shot began with; off, every line follows the source anew.
  bool LockDirection = true;
  float desDistance = 0.0f;
  float desWaitTime = 0.0f;
  std::string desEffect;

  void Shot() override;

 private:
  void FollowSource();
};

}  // namespace game
