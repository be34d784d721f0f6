// Two laser beams flashed at intervals; a beam hurts every block it crosses.
#pragma once

#include "game/player/WuQi.h"

namespace game {

class WuQi004 : public WuQi {
 public:
  // The 24–31 bracket sits between its neighbours.
  static constexpr ByBracket<float> kSizes = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};    // beam width
  static constexpr ByBracket<float> kShotCDs = {5.0f, 4.0f, 3.5f, 3.0f, 2.5f};  // seconds between flashes
  static constexpr float kShrinkSeconds = 0.4f;
  static constexpr float kHideSeconds = 0.5f;

  float _size = 1.0f;
  float shotCD = 2.5f;
  engine::Ref<engine::GameObject> jiGuang;
  engine::Ref<engine::GameObject> jiGuang1;

  void OnEnable() override;
  void WuQiActive(bool p_active) override;
  void HideJiGuang();
  void HideJiGuang1();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  engine::Routine Fire();
  void Flash(engine::GameObject* beam, bool withSound);
};

}  // namespace game
