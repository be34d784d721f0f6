// Four launchers of homing missiles, aimed at a block picked at random in range; missiles burst in an area.
#pragma once

#include "game/player/WuQi.h"

#include <vector>

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class Enemy;

class WuQi005 : public WuQi {
 public:
  static constexpr ByBracket<float> kShotCds = {2.0f, 1.5f, 1.0f, 0.5f, 0.1f};
  static constexpr float kReloadSeconds = 0.6f;  // from a launcher closing to its launch
  static constexpr std::string_view NAME_ANIMATOR_ACTIVE = "m_created";

  engine::Ref<engine::GameObject> warningRange;
  std::vector<engine::Ref<Enemy>> _warningEnemy;
  engine::Ref<engine::GameObject> _target;
  engine::Ref<Enemy> _targetEnemy;
  float _shotCd = 0.7f;
  engine::Ref<engine::Animator> animatorLeft;
  engine::Ref<engine::Animator> animatorRight;
  engine::Ref<engine::Animator> animatorUp;
  engine::Ref<engine::Animator> animatorDown;
  std::array<engine::Ref<ShotCtrl>, 4> shotCtrl;  // shotCtrl01 … shotCtrl04

  void Awake() override { _warningEnemy.reserve(32); }
  void Start() override;
  void Update() override;
  void WuQiActive(bool p_active) override;

  void WarningTriggerEnter(engine::Collider& other);
  void WarningTriggerExit(engine::Collider& other);

 private:
  engine::Routine Fire();
  void PickTarget();
  void CheckTarget();
  void SetHomingTarget(engine::GameObject* target);
};

}  // namespace game
