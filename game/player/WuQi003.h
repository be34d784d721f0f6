// Eight turrets that aim at the nearest block in range and fire in bursts of ten seconds.
#pragma once

#include "engine/math/Vector.h"
#include "game/player/WuQi.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class Enemy;

class WuQi003 : public WuQi {
 public:
  static constexpr int kTurrets = 8;
  static constexpr ByBracket<float> kAtkCDs = {5.0f, 4.0f, 3.0f, 2.5f, 2.0f};
  static constexpr ByBracket<float> kAfterShotDelays = {1.1f, 0.9f, 0.7f, 0.5f, 0.3f};
  static constexpr float kBurstSeconds = 10.0f;
  static constexpr float kWarmUpSeconds = 1.0f;
  static constexpr float kRestSmoothTime = 0.2f;
  static constexpr float kMaxAimDistance = 100.0f;
  static constexpr std::string_view NAME_ANIMATOR_ACTIVE = "m_active";

  float _atkCD = 0.0f;
  std::array<engine::Ref<engine::GameObject>, kTurrets> wuqis;
  std::vector<engine::Vector3> wuqisEuler;               // rest angles, recorded once
  std::array<engine::Ref<ShotCtrl>, kTurrets> shotCtrl;  // shotCtrl01 … shotCtrl08
  engine::Ref<engine::GameObject> warningRange;
  std::vector<engine::Ref<Enemy>> _warningEnemy;
  engine::Ref<engine::GameObject> _target;
  engine::Ref<Enemy> _targetEnemy;

  void Awake() override { _warningEnemy.reserve(32); }
  void Start() override;
  void Update() override;
  void WuQiActive(bool p_active) override;

  void WarningTriggerEnter(engine::Collider& other);
  void WarningTriggerExit(engine::Collider& other);
  // Called when the appearance animation ends; the rest angles are taken a moment later.
  void OnAnimationComplete();
  void AnimatorDisable();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  engine::Routine Bursts();
  void ZeroAngles();
  bool KeepTarget();
  void PickNearest();
  void Aim(engine::Vector3 at);
  void ReturnToRest();

  std::array<engine::Vector3, kTurrets> restVelocity_{};  // degrees per second, of the damped follow
};

}  // namespace game
