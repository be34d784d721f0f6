// What makes the special block types differ: their timed routines (heal, sprint, regenerate, copy,
// explode, spawn), the star's capture, and what each type starts in Set and leaves behind at death.
#include "game/enemy/Enemy.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "game/core/EffectManager.h"
#include "game/core/GameValues.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/TriggerEventListener.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

constexpr float kHealEvery = 0.5f;
// How often the healer looks at its reach between heals: links appear within this of a block coming in.
constexpr float kReachReadEvery = 0.1f;
// Bodies in a healer's reach at once: above the most found in the benchmark's crowds of 400 and 800 blocks.
constexpr size_t kReachReserved = 256;
constexpr int32_t kHealRatio = 200;
constexpr float kRegenerateEvery = 0.2f;
constexpr int32_t kRegenerateRatio = 100;
constexpr float kSprintSeconds = 3.0f;
constexpr float kSprintRestSeconds = 2.0f;
constexpr float kSprintSpeed = 2.0f;
constexpr float kSprintSpin = 5.0f;
constexpr float kCopyAfter = 5.0f;
constexpr float kCopyPoseSeconds = 3.0f;
constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashes = 3;
constexpr float kBlastSeconds = 0.2f;
constexpr float kStarArmsAfter = 2.0f;
constexpr float kSpawnEvery = 2.0f;
constexpr int kSpawnsAtOnce = 2;
constexpr int32_t kSpawnHpDivisor = 10;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// ---- start and end by type ----

void Enemy::StartTypeBehaviour() {
  switch (_type) {
    case EnemyType::Enemy02:
      typeRoutine_ = StartCoroutine(Enemy02HpRecycle());
      break;
    case EnemyType::Enemy03:
      typeRoutine_ = StartCoroutine(Enemy03HightSpeed());
      break;
    case EnemyType::Enemy06:
      typeRoutine_ = StartCoroutine(Enemy06HpRecycle());
      break;
    case EnemyType::Enemy07:
      typeRoutine_ = StartCoroutine(Enemy07Split());
      break;
    case EnemyType::Enemy09:
      typeRoutine_ = StartCoroutine(Enemy09Star());
      break;
    case EnemyType::Enemy11:
      // The small ones it spawns do not spawn.
      if (_bigLv != 1) typeRoutine_ = StartCoroutine(Enemy11Split());
      break;
    case EnemyType::Enemy08:
      SetShown(_objP, true);
      SetShown(_bomb_self, false);
      break;
    default:
      break;
  }
}

void Enemy::StopTypeRoutine() {
  if (typeRoutine_ != 0) StopCoroutine(typeRoutine_);
  typeRoutine_ = 0;
}

// The routines end with the block; the bomber's explosion only starts here.
void Enemy::EndTypeBehaviour() {
  StopTypeRoutine();
  if (_type == EnemyType::Enemy05 && _player) _player->RemoveSpeedLimit(this);
  if (_type == EnemyType::Enemy08) typeRoutine_ = StartCoroutine(Enemy08Bomb());
}

// Bosses leave through their own death sequence, the bomber through its explosion.
bool Enemy::LeavesPlayAtDeath() const { return _type != EnemyType::Boss && _type != EnemyType::Enemy08; }

// Only a block that was made is expected to leave, or the level's progress could never be full.
void Enemy::AddBlockToPlay(int32_t p_bigLv, const BigInteger& p_hp) const {
  const engine::Vector3 direction = EnemyManager::GetRandomDirection(true);
  if (EnemyManager::Required().Create(_type, GetTransform().Position(), p_bigLv, p_hp, direction, nullptr) == nullptr) {
    return;
  }
  LevelManager::Required().AddEnemyTotalCount(p_bigLv);
}

void Enemy::ShowBodyCollider(bool p_shown) const { SetShown(_bodyCollider, p_shown); }

void Enemy::LeaveTheSaws() {
  speedLimit_hurt = 1.0f;
  const PlayerManager& players = PlayerManager::Required();
  for (Player* ship : {players.player.Get(), players.player_2.Get()}) {
    if (ship != nullptr) ship->ForgetEnemy(this);
  }
}

// ---- the routines ----

void Enemy::ReserveHealReach() {
  reach_.reserve(kReachReserved);
  reachNext_.reserve(kReachReserved);
  reachFound_.reserve(kReachReserved);
  _warningEnemy.reserve(kReachReserved);
}

void Enemy::ReadHealReachNowAndThen() {
  reachReadIn_ -= engine::Time::DeltaTime();
  if (reachReadIn_ > 0.0f) return;
  reachReadIn_ = kReachReadEvery;
  ReadHealReach();
}

void Enemy::ReadHealReach() {
  const engine::GameObject* warning = _warning.Get();
  const auto* sphere = warning != nullptr ? warning->GetComponent<engine::SphereCollider>() : nullptr;
  if (sphere == nullptr) return;
  engine::Engine::Current().GetPhysics().Overlapping(*sphere, 1u << PhysicsLayers::kBlockBody, &reachFound_);
  reachNext_.clear();
  // In registration order: the links of blocks that came in together are drawn in a steady order.
  for (engine::Collider* body : reachFound_) {
    const auto held = std::lower_bound(reach_.begin(), reach_.end(), InReach{body, nullptr});
    if (held != reach_.end() && held->body == body) {
      reachNext_.push_back(*held);
      continue;
    }
    BodyEntersReach(*body);
  }
  std::sort(reachNext_.begin(), reachNext_.end());
  for (const InReach& was : reach_) {
    if (!std::binary_search(reachNext_.begin(), reachNext_.end(), was)) BodyLeavesReach(was.block);
  }
  std::swap(reach_, reachNext_);
}

void Enemy::BodyEntersReach(engine::Collider& body) {
  Enemy* block = nullptr;
  if (body.GetGameObject().Name().find(GameValues::NAME_ENEMY) != std::string::npos) {
    block = body.GetGameObject().GetComponentInParent<Enemy>();
  }
  reachNext_.push_back({&body, block});
  if (block == nullptr) return;
  _warningEnemy.emplace_back(block);
  EnemyManager::Required().CreateHpLine(GetTransform(), block->GetTransform(), _warningDistance);
}

void Enemy::BodyLeavesReach(const engine::Ref<Enemy>& block) {
  if (!block) return;
  const auto found = std::find(_warningEnemy.begin(), _warningEnemy.end(), block);
  if (found != _warningEnemy.end()) _warningEnemy.erase(found);
}

// Heals every block in the warning sphere; the dead and the gone drop off the list instead.
engine::Routine Enemy::Enemy02HpRecycle() {
  while (true) {
    co_await engine::Wait(kHealEvery);
    ReadHealReach();
    for (size_t i = _warningEnemy.size(); i-- > 0;) {
      Enemy* other = _warningEnemy[i].Get();
      if (other == nullptr || !other->GetGameObject().ActiveInHierarchy() || other->hp() <= 0) {
        _warningEnemy.erase(_warningEnemy.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        other->HPRecycle(kHealRatio);
      }
    }
  }
}

// A hit during a sprint ends it early; either way the sprint ends on the recorded speed, not on a
// hit slow-down that was running when it began.
engine::Routine Enemy::Enemy03HightSpeed() {
  while (true) {
    _tempRotSpeed = _rotSpeedA;
    _moveSpeed *= kSprintSpeed;
    _rotSpeedA *= kSprintSpin;
    co_await engine::Wait(kSprintSeconds);
    _moveSpeed = _moveSpeedRecord;
    _rotSpeedA = _tempRotSpeed;
    co_await engine::Wait(kSprintRestSeconds);
  }
}

engine::Routine Enemy::Enemy06HpRecycle() {
  while (true) {
    co_await engine::Wait(kRegenerateEvery);
    HPRecycle(kRegenerateRatio);
  }
}

// Stands still, untouchable, then leaves a copy with its current hit points; the copy does the same.
// A pending hit slow-down would end the pose early, so it is dropped.
engine::Routine Enemy::Enemy07Split() {
  co_await engine::Wait(kCopyAfter);
  CancelInvoke("DisAnimator");
  _moveSpeed = 0.0f;
  posing_ = true;
  ShowBodyCollider(false);
  LeaveTheSaws();
  if (engine::Animator* skill = _animator_skill.Get()) {
    skill->SetEnabled(true);
    skill->Play("skill");
  }
  co_await engine::Wait(kCopyPoseSeconds);
  posing_ = false;
  ShowBodyCollider(true);  // a saw it still touches takes it back at the next contact
  if (engine::Animator* skill = _animator_skill.Get()) skill->SetEnabled(false);
  _moveSpeed = _moveSpeedRecord;
  AddBlockToPlay(_bigLv, _hp);
}

// After its death: three flashes, then a wider body that can still touch the ship, then the pool.
engine::Routine Enemy::Enemy08Bomb() {
  if (engine::NavAgent* agent = mAgent.Get()) agent->SetEnabled(false);
  _moveSpeed = 0.0f;
  const engine::Ref<engine::SphereCollider> body =
      _bodyCollider ? _bodyCollider->GetComponent<engine::SphereCollider>() : nullptr;
  const float radius = body ? body->Radius() : bodyRadius_;
  SetShown(_objP, false);
  for (int flash = 0; flash < kFlashes; ++flash) {
    SetShown(_bomb_self, true);
    co_await engine::Wait(kFlashSeconds);
    SetShown(_bomb_self, false);
    co_await engine::Wait(kFlashSeconds);
  }
  if (body) body->SetRadius(radius * Enemy::kBlastReach);
  EffectManager::Required().Play("bomb", GetTransform().Position(), false);
  co_await engine::Wait(kBlastSeconds);
  if (body) body->SetRadius(radius);
  typeRoutine_ = 0;
  LeavePlay();
}

engine::Routine Enemy::Enemy09Star() {
  co_await engine::Wait(kStarArmsAfter);
  _starEnable = true;
}

engine::Routine Enemy::Enemy11Split() {
  while (true) {
    co_await engine::Wait(kSpawnEvery);
    for (int i = 0; i < kSpawnsAtOnce; ++i) AddBlockToPlay(1, _maxHp / kSpawnHpDivisor);
  }
}

// ---- the star's capture ----

void Enemy::SubscribeStarPoints() {
  using Handler = void (Enemy::*)(engine::Collider&);
  const std::array<std::pair<engine::GameObject*, Handler>, 5> points = {{
      {_startPoint01.Get(), &Enemy::StarPoint01TrigggerEnter},
      {_startPoint02.Get(), &Enemy::StarPoint02TrigggerEnter},
      {_startPoint03.Get(), &Enemy::StarPoint03TrigggerEnter},
      {_startPoint04.Get(), &Enemy::StarPoint04TrigggerEnter},
      {_startPoint05.Get(), &Enemy::StarPoint05TrigggerEnter},
  }};
  const engine::Ref<Enemy> self(this);
  for (const auto& [point, handler] : points) {
    if (point == nullptr) continue;
    TriggerEventListener::Get(*point)->mTriggerEnter.AddListener([self, handler = handler](engine::Collider& other) {
      if (Enemy* star = self.Get()) (star->*handler)(other);
    });
  }
}

void Enemy::StarPoint01TrigggerEnter(engine::Collider& p_other) { ConnectEnemy(*_startPoint01, p_other); }
void Enemy::StarPoint02TrigggerEnter(engine::Collider& p_other) { ConnectEnemy(*_startPoint02, p_other); }
void Enemy::StarPoint03TrigggerEnter(engine::Collider& p_other) { ConnectEnemy(*_startPoint03, p_other); }
void Enemy::StarPoint04TrigggerEnter(engine::Collider& p_other) { ConnectEnemy(*_startPoint04, p_other); }
void Enemy::StarPoint05TrigggerEnter(engine::Collider& p_other) { ConnectEnemy(*_startPoint05, p_other); }

// A free block touching a point is carried there. Bosses are never taken, nor a block that holds this
// star (directly or further up), which would make the two carry each other.
void Enemy::ConnectEnemy(engine::GameObject& p_point, engine::Collider& p_other) {
  if (_type != EnemyType::Enemy09 || !_starEnable) return;
  if (p_other.GetGameObject().Name().find(GameValues::NAME_ENEMY) == std::string::npos) return;
  Enemy* other = p_other.GetGameObject().GetComponentInParent<Enemy>();
  if (other == nullptr || other->IsCaptured() || other->type() == EnemyType::Boss) return;
  if (GetTransform().IsChildOf(other->GetTransform())) return;
  // Blocks recycled since they were taken are no longer held here.
  std::erase_if(_enemys_connect, [this](const engine::Ref<Enemy>& held) {
    return !held || held->GetTransform().Parent() != &GetTransform();
  });
  if (std::find(_enemys_connect.begin(), _enemys_connect.end(), other) != _enemys_connect.end()) return;
  _enemys_connect.emplace_back(other);
  other->GetTransform().SetParent(&GetTransform(), true);
  other->SetCaptured(true);
  other->followTarget = &p_point;
}

}  // namespace game
