// The ship: follows the finger over the field, grinds the blocks in reach of its saw gear, picks up
// power-ups and reports hits to the level.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/PhysicsLayers.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class CharacterMover;
class Collider;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Enemy;
class HeXin;
class PlayerUIAnimation;
class Prop;

enum class PlayerType : int32_t { Player1 = 0, Player2 = 1 };

class Player : public engine::Behaviour {
 public:
  // The physics layer of the ground plane the touch ray is cast against.
  static constexpr int kGroundLayer = PhysicsLayers::kGround;
  static constexpr float kTouchRayLength = 100.0f;
  static constexpr std::string_view NAME_ENEMY_BULLET = "EnemyBullet";
  // A block touching the saw moves at this share of its speed.
  static constexpr float kSawSlowdown = 0.15f;
  static constexpr float kReviveShieldSeconds = 5.0f;
  static constexpr float kBounceSeconds = 0.5f;
  static constexpr float kBounceDistance = 1.5f;

  // The ship that started most recently.
  static Player* Instance() { return _instance; }

  PlayerType type = PlayerType::Player1;
  engine::Ref<engine::CharacterMover> mAgent;  // enabled only while a finger is down
  engine::Ref<HeXin> mHeXin;
  engine::Ref<HeXin> mHeXin_mainWuQi;
  engine::Ref<PlayerUIAnimation> uiAnimation;
  engine::Ref<engine::GameObject> sanJiao_alive;
  engine::Ref<engine::GameObject> wuAnimation;  // the shield: while shown, blocks do not hurt the ship
  engine::Ref<engine::GameObject> hpBody;
  engine::Ref<engine::GameObject> gear;
  engine::Ref<engine::GameObject> gear_speedLine;
  engine::Ref<engine::GameObject> gearCollision;
  engine::Ref<engine::SpriteRenderer> gear_image;
  engine::Ref<engine::GameObject> obj_atk;  // its uniform scale is the saw's reach
  std::vector<engine::Ref<Enemy>> _warning_enemys;
  bool m_isTouch = false;
  float _moveSpeed = 30.0f;
  float _moveSpeed_normal = 30.0f;
  float _moveSpeed_limit = 5.0f;
  float speed_gear = 60.0f;
  float _fireCd = 0.5f;
  std::vector<engine::Ref<Enemy>> _limitEnemys;
  // The companion's drift on the field, in its own axes: to the right and up the screen.
  engine::Vector3 _direction_player2{0.4f, 0.0f, 0.6f};
  engine::Vector3 _recordPlanePos;
  engine::Vector3 _targetPos;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  int32_t hp() const { return _hp; }
  bool ignoreCtrl() const { return _ignoreCtrl; }
  void SetignoreCtrl(bool value) { _ignoreCtrl = value; }
  void ResetIgnoreCtrl();

  void AddSpeedLimit(Enemy* p_enemy);
  void RemoveSpeedLimit(Enemy* p_enemy);
  // Drops a block from every list of blocks in reach (it left play).
  void ForgetEnemy(const Enemy* p_enemy);
  // Empties the saw's list and the slowing blocks (the level was cleared).
  void ClearWarningEnemys();
  // The value is not used: the saw never stops.
  void SetShot(bool p_active);
  void RefreshBulletColor();
  void SetHitAnimation(bool p_play);
  void GearTriggerEnter(engine::Collider& other);
  void GearTriggerExit(engine::Collider& other);
  void OnBodyTriggerEnter2D(engine::Collider& other);
  void OnBodyTriggerEnter(engine::Collider& other);
  void HitCheck(engine::Transform& colTrans);
  void Revive();
  void EndReviveEffect();
  // The shield's and the bounce-back's pending calls, and the bounce-back itself (the level was cleared).
  void CancelPendingEffects();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  engine::Routine SawRoutine();
  void SawTick();
  // One saw hit on a block with hit points left.
  void Grind(Enemy& p_enemy);
  void SetHeXinDisplays();
  void RefreshFireRate(bool p_rateUp);
  void RefreshReach(bool p_fanBei);
  void RefreshGearSprite(bool p_huoLi, bool p_dianShi);
  void Spin(float dt);
  void Drift(float dt);
  void HandleTouch();
  void MoveTowardsTarget(float dt);
  bool RaycastGround(engine::Vector3* p_hit) const;
  void PickUp(Prop& p_prop);
  void PickUpMoney();
  void BounceBack();
  bool ShieldShown() const;

  static inline Player* _instance = nullptr;
  int32_t _hp = 1;
  bool _ignoreCtrl = false;
  // The saw's walk reads a copy: a hit can take blocks out of the list while it runs.
  std::vector<engine::Ref<Enemy>> sawScratch_;
};

}  // namespace game
