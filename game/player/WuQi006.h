// Black holes: four emitters in turn, slow bullets that draw blocks in and grind them every second.
#pragma once

#include "game/player/WuQi.h"

namespace game {

class WuQi006 : public WuQi {
 public:
  static constexpr std::string_view NAME_ANIMATOR_ACTIVE = "m_created";
  static constexpr ByBracket<float> kBulletSizes = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  static constexpr float kStep = 1.5f;  // seconds between emitters

  std::array<engine::Ref<ShotCtrl>, 4> shotCtrl;  // shotCtrl01 … shotCtrl04

  void WuQiActive(bool p_active) override;

 private:
  engine::Routine Fire();
};

}  // namespace game
