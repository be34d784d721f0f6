// One entry of a controller's shot list: the shot to fire and the wait after it.
#pragma once

#include "engine/Ref.h"

namespace game {

class BaseShot;

struct ShotInfo {
  engine::Ref<BaseShot> m_shotObj;
  float m_afterDelay = 0.0f;  // seconds
};

}  // namespace game
