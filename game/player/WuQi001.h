// The rotor: blades spinning around the ship, grinding the blocks they sweep through.
#pragma once

#include "game/player/WuQi.h"

namespace game {

class WuQi001 : public WuQi {
 public:
  static constexpr std::string_view NAME_ANIMATOR_ACTIVE = "m_created";
  static constexpr ByBracket<float> kRotSpeeds = {90.0f, 110.0f, 140.0f, 160.0f, 180.0f};  // degrees per second

  engine::Ref<engine::GameObject> atkObj;  // holds the blades
  float _rotSpeed = 90.0f;

  void WuQiActive(bool p_active) override;
  void Update() override;
};

}  // namespace game
