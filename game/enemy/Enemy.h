// One enemy block: hit points and their colour, movement on the field, contact damage, death with its
// splits, and the return to the pool. Its death is raised on the enemy manager, whose listener pays the
// rewards. The special types' routines and the star's capture live in EnemyVariants.cpp.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/BehaviourBase.h"
#include "game/core/BigInteger.h"
#include "game/enemy/EnemyColor.h"
#include "game/enemy/EnemyType.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <functional>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavAgent;
class SphereCollider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Player;

class Enemy : public BehaviourBase {
 public:
  static constexpr std::string_view NAME_PLAYER_BULLET = "PlayerBullet";
  static constexpr std::string_view NAME_BODY = "body";
  static constexpr std::string_view NAME_ORNAMENT = "ornament";
  static constexpr std::string_view NAME_TEXT = "text";
  static constexpr std::string_view NAME_WARNING = "warning";
  static constexpr int kColorLevels = EnemyColor::kLevels;
  // The bomber's blast reaches this many times its body's radius.
  static constexpr float kBlastReach = 1.5f;

  engine::Ref<engine::NavAgent> mAgent;
  float speedLimit_hurt = 1.0f;
  engine::Ref<engine::GameObject> followTarget;
  engine::Ref<engine::GameObject> blackHole;
  bool _starEnable = false;
  std::vector<engine::Ref<Enemy>> _enemys_connect;
  std::vector<engine::Ref<Enemy>> _warningEnemy;
  engine::Ref<Player> _player;
  float _tempRotSpeed = 0.0f;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Wires the parts once per instance; later calls do nothing.
  void Init(int32_t p_layer);
  bool Inited() const { return inited_; }
  // Room for the bodies a healer finds in its reach, made when it is built so the first looks do not grow it.
  void ReserveHealReach();
  // Makes, with the block, what its first life would otherwise make mid-frame: the weak-handle anchors of
  // its parts and of itself, and room for its body sprites. Init itself waits (it fixes the drawing order).
  void PrepareFirstLife();
  // (Re)starts the block; a path, when given, is copied.
  void Set(EnemyType p_type, int32_t p_bigLv, const BigInteger& p_hp, engine::Vector3 p_direction, int32_t p_layer,
           const std::vector<engine::Vector3>* p_path);
  void Hurt(const BigInteger& p_hurt, bool p_ignore);
  void SetHp(const BigInteger& p_hp);
  void HPRecycle(int32_t p_ratio);
  int32_t CheckColorLv(const BigInteger& p_hp) const;
  void SetColor(const BigInteger& p_hp);
  virtual void Death() {}
  void CheckProp_big();
  void WarningTriggerEnter(engine::Collider& other);
  void WarningTriggerExit(engine::Collider& other);
  void BodyOnTriggerEnter2D(engine::Collider& other);
  void DisAnimator();
  void ResetMoveStop();
  void ResetMoveTemptation();
  void ResetIgnore1S();
  // Lets go of every captured block still held here, where it stands.
  void ReleaseCaptured();

  // The type routines, each run on the block itself: started by Set (the bomber's by its death),
  // ended by the death, stopped when the block is hidden.
  engine::Routine Enemy02HpRecycle();
  // The healer reads the blocks in its warning sphere instead of keeping a contact with each (a third of a
  // crowd's pairs): one that came in is listed and linked, one that left is dropped. It reads every tenth
  // of a second, and once more right before each heal.
  void ReadHealReachNowAndThen();
  void ReadHealReach();
  void BodyEntersReach(engine::Collider& body);
  void BodyLeavesReach(const engine::Ref<Enemy>& block);
  engine::Routine Enemy03HightSpeed();
  engine::Routine Enemy06HpRecycle();
  engine::Routine Enemy07Split();
  engine::Routine Enemy08Bomb();
  engine::Routine Enemy09Star();
  engine::Routine Enemy11Split();
  // The star's capture of a block whose body touches one of its points.
  void ConnectEnemy(engine::GameObject& p_point, engine::Collider& p_other);
  void StarPoint01TrigggerEnter(engine::Collider& p_other);
  void StarPoint02TrigggerEnter(engine::Collider& p_other);
  void StarPoint03TrigggerEnter(engine::Collider& p_other);
  void StarPoint04TrigggerEnter(engine::Collider& p_other);
  void StarPoint05TrigggerEnter(engine::Collider& p_other);

  EnemyType type() const { return _type; }
  const BigInteger& hp() const { return _hp; }
  const BigInteger& maxHp() const { return _maxHp; }
  bool ignore1s() const { return _ignore1s; }
  // The self-copier stands still to copy itself: nothing can hurt it meanwhile.
  bool posing() const { return posing_; }
  int32_t bigLv() const { return _bigLv; }
  int32_t colorLv() const { return _colorLv; }
  float moveSpeed() const { return _moveSpeed; }
  // Degrees per second of the ornament's spin.
  float rotSpeedA() const { return _rotSpeedA; }
  engine::Vector3 direction() const { return _direction; }
  void SetDirection(engine::Vector3 value) { _direction = value; }
  // Held by a star block. Only the capture flag counts: bosses and blocks built under a container
  // have parents too and move by themselves.
  bool IsCaptured() const { return captured_; }
  void SetCaptured(bool value) { captured_ = value; }
  bool OnPath() const { return !_path_move.empty(); }
  engine::GameObject* bodyCollider() const { return _bodyCollider.Get(); }
  // A dead bomber still on the field: it flashes, then blasts; a player sees it coming.
  bool Fusing() const { return _type == EnemyType::Enemy08 && _hp <= 0; }
  // The blast's radius, before the block's scale.
  float BlastRadius() const { return bodyRadius_ * kBlastReach; }

 protected:
  std::span<const engine::Operation> Operations() const override;

  EnemyType _type = EnemyType::Null;
  BigInteger _hp;
  BigInteger _maxHp;
  int32_t _bigLv = 1;
  int32_t _colorLv = 0;
  float _moveSpeed = 3.0f;
  float _moveSpeedRecord = 3.0f;
  float _rotSpeedA = 100.0f;
  engine::Vector3 _direction;
  engine::Ref<engine::Animator> _animator_skill;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::GameObject> _bodyP;
  std::vector<engine::Ref<engine::GameObject>> _bodys;
  engine::Ref<engine::GameObject> _ornament;
  engine::Ref<engine::GameObject> _warning;
  float _warningDistance = 0.0f;
  engine::Ref<engine::GameObject> _bodyCollider;
  engine::Ref<engine::GameObject> _objP;
  engine::Ref<engine::GameObject> _bomb_self;
  engine::Ref<engine::GameObject> _startPoint01;
  engine::Ref<engine::GameObject> _startPoint02;
  engine::Ref<engine::GameObject> _startPoint03;
  engine::Ref<engine::GameObject> _startPoint04;
  engine::Ref<engine::GameObject> _startPoint05;
  float _time_created = 0.0f;
  bool _ignore1s = false;
  bool posing_ = false;
  float _bigRecord = 1.0f;
  std::vector<engine::Vector3> _path_move;
  bool _moveStop = false;
  bool _moveTemptation = false;
  engine::Vector3 _direction_moveTemptation;
  engine::Ref<engine::SphereCollider> t_followCache;
  bool captured_ = false;
  float bodyRadius_ = 0.5f;  // of the template's body sphere, restored on every Set
  // A body in the healer's reach at the last look, and its block (null for a body of no block).
  struct InReach {
    const engine::Collider* body;  // compared by address only, never read through
    engine::Ref<Enemy> block;
    bool operator<(const InReach& other) const { return std::less<>{}(body, other.body); }
  };
  std::vector<InReach> reach_;  // by body address
  float reachReadIn_ = 0.0f;    // game seconds to the next look
  std::vector<InReach> reachNext_;
  std::vector<engine::Collider*> reachFound_;

 private:
  // Set's steps.
  void ResetLife();
  void FindParts();
  void Subscribe();
  void SubscribeStarPoints();
  void SetDrawingOrder(int32_t p_layer);
  void ApplySize(int32_t p_bigLv);
  void StartTypeBehaviour();
  void StopTypeRoutine();
  void StartMoving();
  // The per-frame steps.
  void FollowCaptor();
  bool BounceOnView(bool gold);
  void Move(float dt, bool gold);
  void SpinOrnament(float dt);
  void Steer();
  // Contacts.
  void HitByBullet(engine::Collider& bullet, std::string_view name);
  bool HitByWeaponBullet(engine::Collider& bullet, std::string_view name, bool* release);
  void HitByShipBullet(const engine::Collider& bullet);
  void PushAwayFromShip();
  void HitSlowDown();
  void HitBySaw();
  void BounceOnBorder(std::string_view name);
  // Hurt's death sequence.
  void Die();
  void Vibrate();
  void Split(engine::Vector3 at);
  void PlayDeathEffects(engine::Vector3 at) const;
  void EndTypeBehaviour();
  bool LeavesPlayAtDeath() const;
  void LeavePlay();
  // A block beyond the level's plan, here, counted into the expected kills.
  void AddBlockToPlay(int32_t p_bigLv, const BigInteger& p_hp) const;
  void ShowBodyCollider(bool p_shown) const;
  // Out of every saw's list: hiding the body sends no contact end, so the saws are told.
  void LeaveTheSaws();
  void Shake();

  engine::TweenHandle shake_;
  engine::RoutineId typeRoutine_ = 0;
  bool inited_ = false;
};

}  // namespace game
