// The enemy block's life: wiring, (re)start, colour, movement, contacts, and its death.
#include "game/enemy/Enemy.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/DrawLayers.h"
#include "game/core/EffectManager.h"
#include "game/core/BigNumberText.h"
#include "game/core/GameValues.h"
#include "game/core/TriggerEventListener.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/EnemyColor.h"
#include "game/enemy/EnemyManager.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/LevelManager.h"
#include "game/level/Path_Camera.h"
#include "game/player/BulletPool.h"
#include "game/player/HeXin.h"
#include "game/player/PatternBullet.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PropManager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Seconds of counted play before Move drops _direction and sends the nav agent after the ship.
// Update clamps _time_created to this same value, so the >= test in Move becomes true exactly when
// the clamp is reached.
constexpr float kChaseAfter = 15.0f;
// Seconds after Set during which weapon bullets do no damage. Ship bullets and saws pass false to
// Hurt and so hurt the block even then.
constexpr float kProtection = 2.0f;
constexpr float kHitSlowDown = 0.7f;
constexpr float kHitSlowDownSeconds = 0.1f;
constexpr float kSpeedPowerUp = 1.4f;
constexpr float kBodyPowerUp = 1.5f;
constexpr std::string_view kHitSound = "Laser_Shoot2_";
constexpr float kHitVolume = 0.1f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

engine::Vector3 OnPlane(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// The unit vector on the plane from one point towards another.
engine::Vector3 Towards(engine::Vector3 from, engine::Vector3 to) { return OnPlane(to - from).Normalized(); }

// A part of the block by its path below `root`; null when the template has none.
engine::GameObject* Child(const engine::Transform& root, std::string_view path) {
  engine::Transform* found = root.Find(path);
  return found != nullptr ? &found->GetGameObject() : nullptr;
}

bool InGoldLevel() { return LevelManager::Required().IsGoldLevel(); }

bool PowerUpActive(PropType p_type) { return PropManager::Required().ContainProp(p_type); }

// The player's own ship (not the companion).
Player* MainShip() { return PlayerManager::Required().player.Get(); }

void PlayEffect(std::string_view p_name, engine::Vector3 p_pos, bool p_ranAngle) {
  EffectManager::Required().Play(p_name, p_pos, p_ranAngle);
}

void PlaySound(std::string_view p_name, float p_volume) { AudioManager::Required().Play(p_name, p_volume); }

// A hit past the last point leaves the count below zero; the label never shows less than 0.
std::string HpText(const BigInteger& p_hp) {
  const BigInteger shown = p_hp > BigInteger(0) ? p_hp : BigInteger(0);
  return BigIntToString(shown);
}

// What a weapon bullet does to a block, by the mark in its name; the first mark found decides.
struct WeaponHitRule {
  // Matched as a substring anywhere in the bullet's name, not as an exact name.
  std::string_view mark;
  bool bombEffect;
  std::string_view sound;
  float volume;
  float bulletRadius;  // 0 leaves the bullet's radius alone
  bool damages;
  bool release;  // the bullet goes back to its pool at once
};
// Searched from the top, so a name carrying two marks takes the earlier row. A bullet with no mark
// from this table does no damage, yet it is released, and the hit sound and the slow-down still
// follow.
constexpr WeaponHitRule kWeaponHitRules[] = {
    {"001", true, "", 0.0f, 0.0f, true, false},
    {"002", true, "WuQi002Bomb", 1.0f, 0.0f, true, true},
    {"003", false, "Sound_biubiulaser", 0.1f, 0.0f, true, true},
    {"004", false, "", 0.0f, 0.0f, true, true},
    {"005", false, "", 0.0f, 1.5f, true, false},
    {"006", false, "Sound_spinportal", 1.0f, 0.0f, false, false},
    {"008", false, "", 0.0f, 2.0f, true, false},
    {"009", false, "", 0.0f, 2.0f, true, false},
};
constexpr std::string_view kPushMark = "008";
constexpr std::string_view kStopMark = "009";

// The equipped weapon's attack; 0 (logged) when the weapon table does not have it.
BigInteger WeaponDamage() {
  // FUWUQI_ID is used as an index into FUWUQI_POOL. The index must lie in the pool, the weapon's
  // type and attack level must have a config, and its atk must parse as a number; if one of these
  // fails, control falls through to the warning and the result is 0.
  const GameData& game = GameDataManager::Required().gameData;
  const size_t equipped = static_cast<size_t>(game.FUWUQI_ID);
  if (game.FUWUQI_ID >= 0 && equipped < game.FUWUQI_POOL.size()) {
    const FuWuQiProperty& weapon = game.FUWUQI_POOL[equipped];
    if (const auto config = PlayerManager::Required().GetConfigWuQi(weapon.PROPERTY_TYPE, weapon.PROPERTY_ATK_LV)) {
      if (const auto atk = BigInteger::Parse(config->atk)) return *atk;
    }
  }
  engine::Log::Warning("a weapon bullet hit a block, but the equipped weapon {} has no attack value: no damage",
                       game.FUWUQI_ID);
  return BigInteger(0);
}

// Only the ornaments of these types are drawn under the body.
bool OrnamentUnder(EnemyType p_type) {
  switch (p_type) {
    case EnemyType::Enemy03:
    case EnemyType::Enemy04:
    case EnemyType::Enemy05:
    case EnemyType::Enemy08:
    case EnemyType::Enemy11:
      return true;
    default:
      return false;
  }
}

// A size level: the level kept, the scale and what the speed is multiplied by.
struct SizeRow {
  int32_t bigLv;
  float scale;
  float speedFactor;
  bool sizeSlows;  // type 4 keeps its speed at these levels
};

SizeRow SizeOf(int32_t p_bigLv, bool gold) {
  // Levels 0 and below are all kept as level 1, so such a block never splits when it dies; they
  // differ from a plain level 1 in scale and in moving three times as fast. From level 2 up a
  // block grows and slows: level 3 at a base speed of 3 moves at 3 * 0.6 = 1.8.
  switch (p_bigLv) {
    case 0:
      return {1, 1.1f, 3.0f, false};
    case 1:
      return gold ? SizeRow{1, 1.2f, 3.0f, false} : SizeRow{1, 0.8f, 1.0f, false};
    case 2:
      return {2, 1.0f, 0.7f, true};
    case 3:
      return {3, 1.2f, 0.6f, true};
    case 4:
      return {4, 1.4f, 0.5f, true};
    case 5:
      return {5, 2.2f, 0.42f, true};
    case -1:
      return {1, 1.0f, 3.0f, false};
    case -2:
      return {1, 0.9f, 3.0f, false};
    case -3:
      return {1, 0.8f, 3.0f, false};
    default:
      return {p_bigLv, 0.8f, 1.0f, false};
  }
}

struct DeathEffects {
  std::string_view death;
  std::string_view blood;
};

DeathEffects DeathEffectsOf(EnemyType p_type) {
  switch (p_type) {
    case EnemyType::Enemy01:
    case EnemyType::Enemy02:
    case EnemyType::Enemy05:
    case EnemyType::Enemy06:
    case EnemyType::Enemy09:
      return {"death_enemy_red", "blood_red"};
    case EnemyType::Enemy13:
      return {"death_enemy_gold", "blood_yellow"};
    default:
      return {"death_enemy_purple", "blood_purple"};
  }
}

}  // namespace

std::span<const engine::Operation> Enemy::Operations() const {
  // Every name this file passes to Invoke or CancelInvoke is one of these four, so renaming an
  // entry means changing those strings too. The array is static because the returned span only
  // points at it.
  static constexpr engine::Operation kOperations[] = {
      {"DisAnimator", &engine::CallOperation<&Enemy::DisAnimator>},
      {"ResetMoveStop", &engine::CallOperation<&Enemy::ResetMoveStop>},
      {"ResetMoveTemptation", &engine::CallOperation<&Enemy::ResetMoveTemptation>},
      {"ResetIgnore1S", &engine::CallOperation<&Enemy::ResetIgnore1S>},
  };
  return kOperations;
}

void Enemy::Awake() { mAgent = GetComponent<engine::NavAgent>(); }

// Hidden (pooled): the next life starts with the direction it is given.
void Enemy::OnDisable() {
  _direction = engine::Vector3::Zero();
  _enemys_connect.clear();
  _starEnable = false;
}

// ---- wiring and start ----

void Enemy::Init(int32_t p_layer) {
  // Set calls this on each life, but the work belongs to the instance: a second run would append
  // the same sprites to _bodys again and add every listener twice. It follows that the p_layer of
  // the first life sets the drawing order for all later ones.
  if (inited_) return;
  inited_ = true;
  if (engine::NavAgent* agent = mAgent.Get()) {
    // The agent is there to move the block, not to turn it.
    agent->SetUpdateRotation(false);
    agent->SetAngularSpeed(0.0f);
    agent->SetAcceleration(200.0f);
    agent->SetStoppingDistance(0.0f);
  }
  FindParts();
  Subscribe();
  SetDrawingOrder(p_layer);
  // PropManager keeps this listener, so it captures a Ref and tests it instead of holding a bare
  // this pointer.
  PropManager::Required().event_prop_direnBianDa.AddListener([self = engine::Ref<Enemy>(this)] {
    if (self) self->CheckProp_big();
  });
}

namespace {

void AnchorHierarchy(engine::Transform& transform) {
  transform.GetGameObject().Anchor();
  for (int i = 0; i < transform.ChildCount(); ++i) AnchorHierarchy(*transform.GetChild(i));
}

}  // namespace

void Enemy::PrepareFirstLife() {
  Anchor();
  AnchorHierarchy(GetTransform());
  if (const engine::GameObject* body = Child(GetTransform(), "p/body")) {
    // Makes room for the entries FindParts appends later, one for each child of the body, so that
    // appending them need not reallocate.
    _bodys.reserve(static_cast<size_t>(body->GetTransform().ChildCount()));
  }
}

void Enemy::FindParts() {
  const engine::Transform& root = GetTransform();
  _objP = Child(root, "p");
  _bodyP = Child(root, "p/body");
  _ornament = Child(root, "p/ornament");
  _warning = Child(root, NAME_WARNING);
  _bodyCollider = Child(root, GameValues::NAME_ENEMY);
  _bomb_self = Child(root, "enemy08_bomb_effect");
  // Only these five parts are reported when absent. The run goes on with null references, which is
  // why later code tests each part before using it. The label and the bomb effect are not part of
  // the check.
  if (!_objP || !_bodyP || !_ornament || !_warning || !_bodyCollider) {
    engine::Log::Error("enemy '{}': its template lacks some of p, p/body, p/ornament, warning, Enemy",
                       GetGameObject().Name());
  }
  if (const engine::GameObject* body = _bodyP.Get()) {
    _animator_skill = body->GetComponent<engine::Animator>();
    const engine::Transform& sprites = body->GetTransform();
    // The order of the children matters: the sprite at index 0 is colour level 1, index 1 is level
    // 2 and so on, and SetColor picks by that index.
    for (int i = 0; i < sprites.ChildCount(); ++i) _bodys.emplace_back(&sprites.GetChild(i)->GetGameObject());
  }
  if (const engine::GameObject* label = Child(root, "p/text")) {
    _text = label->GetComponentInChildren<engine::Text>(true);
  }
  if (const engine::GameObject* warning = _warning.Get()) {
    if (const auto* sphere = warning->GetComponent<engine::SphereCollider>()) _warningDistance = sphere->Radius();
  }
  if (const engine::GameObject* body = _bodyCollider.Get()) {
    // The template's radius, kept so that ResetLife can put it back at the start of each later
    // life. FollowCaptor also falls back on it when the collider is not at hand.
    if (const auto* sphere = body->GetComponent<engine::SphereCollider>()) bodyRadius_ = sphere->Radius();
  }
  if (const engine::GameObject* ornament = _ornament.Get()) {
    const engine::Transform& points = ornament->GetTransform();
    _startPoint01 = Child(points, "startPoint01");
    _startPoint02 = Child(points, "startPoint02");
    _startPoint03 = Child(points, "startPoint03");
    _startPoint04 = Child(points, "startPoint04");
    _startPoint05 = Child(points, "startPoint05");
  }
}

void Enemy::Subscribe() {
  // The trigger spheres sit on child objects, so their contacts reach the block through listeners
  // on those children. Each lambda holds its own copy of this Ref and does nothing once the block
  // is gone.
  const engine::Ref<Enemy> self(this);
  if (engine::GameObject* warning = _warning.Get()) {
    TriggerEventListener& listener = *TriggerEventListener::Get(*warning);
    listener.mTriggerEnter.AddListener([self](engine::Collider& other) {
      if (self) self->WarningTriggerEnter(other);
    });
    listener.mTriggerExit.AddListener([self](engine::Collider& other) {
      if (self) self->WarningTriggerExit(other);
    });
  }
  if (engine::GameObject* body = _bodyCollider.Get()) {
    TriggerEventListener::Get(*body)->mTriggerEnter.AddListener([self](engine::Collider& other) {
      if (self) self->BodyOnTriggerEnter2D(other);
    });
  }
  SubscribeStarPoints();
}

// Every new instance owns three sorting steps: the body, the ornament above or under it, the label.
// The label stands in the world with them, so a block drawn over another covers its label too.
void Enemy::SetDrawingOrder(int32_t p_layer) {
  if (engine::Text* label = _text.Get()) {
    label->SetSortingLayer(DrawLayers::kBlocks);
    label->SetSortingOrder(p_layer + 2);
  }
  for (const engine::Ref<engine::GameObject>& sprite : _bodys) {
    if (auto* renderer = sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr) {
      renderer->SetSortingOrder(p_layer);
    }
  }
  if (const engine::GameObject* ornament = _ornament.Get()) {
    if (auto* renderer = ornament->GetComponent<engine::SpriteRenderer>()) {
      // With p_layer 30 the body is drawn at 30, the label at 32 and the ornament at 31, or at 29
      // for the types whose ornament lies under the body. This reads _type, so the type must be
      // set before Init runs.
      renderer->SetSortingOrder(OrnamentUnder(_type) ? p_layer - 1 : p_layer + 1);
    }
  }
}

void Enemy::Set(EnemyType p_type, int32_t p_bigLv, const BigInteger& p_hp, engine::Vector3 p_direction, int32_t p_layer,
                const std::vector<engine::Vector3>* p_path) {
  // Must come before the Invoke below: a ResetIgnore1S still pending from the last life would end
  // the new protection early. It also has to kill old tweens before StartMoving begins a new one.
  // On the very first life the parts are not wired yet, so the steps that need them are skipped.
  ResetLife();
  _time_created = 0.0f;
  if (p_path != nullptr) {
    _path_move = *p_path;
  } else {
    _path_move.clear();
  }
  // Assigned ahead of Init, whose drawing order depends on the type.
  _type = p_type;
  Init(p_layer);  // once per instance

  _ignore1s = true;
  Invoke("ResetIgnore1S", kProtection);
  _moveStop = false;
  _moveTemptation = false;

  _moveSpeed = 3.0f * HeXinMgr::EnemySpeedAdd();
  speedLimit_hurt = 1.0f;
  _rotSpeedA = 100.0f;
  // Replaces the speed rather than scaling it, so EnemySpeedAdd has no effect on type 4.
  if (_type == EnemyType::Enemy04) _moveSpeed = 5.0f;
  if (_type == EnemyType::Enemy11) _rotSpeedA = 0.0f;

  // Zero lies below the first body's level, so SetHp sees a change for any level from 1 up and
  // shows the right body even if the new life has the colour of the last one.
  _colorLv = 0;
  // A life needs at least one point, because 0 means dead to Hurt and to the body contacts. Split
  // relies on this: a block with a maximum of 1 hands its children 1 / 2 = 0, and each starts with
  // 1.
  const BigInteger hp = p_hp > 0 ? p_hp : BigInteger(1);
  _maxHp = hp;
  SetHp(hp);

  ApplySize(p_bigLv);
  // Taken after the type and the size have settled the speed. HitSlowDown computes from this
  // record and DisAnimator restores it, so a later lasting change of speed has to update both
  // fields.
  _moveSpeedRecord = _moveSpeed;
  // A zero direction stands for none given. OnDisable clears it, so a block back from the pool
  // takes p_direction, while one that already has a direction keeps it.
  if (_direction == engine::Vector3::Zero()) _direction = p_direction;
  StartTypeBehaviour();
  // The scale before the power-up's factor. CheckProp_big multiplies from this record and not from
  // the current scale, so switching the power-up on and off never compounds.
  _bigRecord = GetTransform().LocalScale().x;
  CheckProp_big();
  StartMoving();
}

// Whatever the last life left behind: its type routine, its pending resets and tweens, a shrunk or
// hidden body, its targets and lists.
void Enemy::ResetLife() {
  StopTypeRoutine();
  // While this is set, Hurt ignores every hit, so a leftover true would make the new life
  // invulnerable.
  posing_ = false;
  CancelInvoke("DisAnimator");
  CancelInvoke("ResetMoveStop");
  CancelInvoke("ResetMoveTemptation");
  CancelInvoke("ResetIgnore1S");
  // A path tween from the last life loops back and forth and would go on dragging the reused block
  // along its old route.
  engine::Tween::Kill(GetTransform());
  if (engine::GameObject* body = _bodyCollider.Get()) {
    // The last life may have left the collider hidden, disabled or with another radius; without
    // these steps the new block could not be hit, or only at the wrong size.
    body->SetActive(true);
    if (auto* sphere = body->GetComponent<engine::SphereCollider>()) {
      sphere->SetEnabled(true);
      sphere->SetRadius(bodyRadius_);
    }
  }
  if (engine::Animator* animator = _animator_skill.Get()) animator->SetEnabled(false);
  followTarget = nullptr;
  blackHole = nullptr;
  _player = nullptr;
  t_followCache = nullptr;
  _warningEnemy.clear();
  reach_.clear();
  reachReadIn_ = 0.0f;
  _enemys_connect.clear();
  _starEnable = false;
  captured_ = false;
}

void Enemy::ApplySize(int32_t p_bigLv) {
  const SizeRow row = SizeOf(p_bigLv, InGoldLevel());
  _bigLv = row.bigLv;
  // Type 4 is spared only at levels 2 to 5: it keeps 5 at level 2, but at level 0 it moves at 5 *
  // 3 = 15. The factor multiplies _moveSpeed in place, so this may run only once after Set has
  // assigned the base speed.
  if (!(row.sizeSlows && _type == EnemyType::Enemy04)) _moveSpeed *= row.speedFactor;
  // A boss ignores the scale of its level, though the speed factor above still applies to it.
  const float s = _type == EnemyType::Boss ? 1.0f : row.scale;
  GetTransform().SetLocalScale({s, s, 1.0f});
}

void Enemy::StartMoving() {
  engine::NavAgent* agent = mAgent.Get();
  if (OnPath()) {
    // The tween places the transform itself, and an enabled agent would compete with it for the
    // position. The block jumps to the first point and the tween gets the rest; with a single
    // point it just stands there.
    if (agent != nullptr) agent->SetEnabled(false);
    GetTransform().SetPosition(_path_move.front());
    if (_path_move.size() > 1) {
      std::vector<engine::Vector3> points(_path_move.begin() + 1, _path_move.end());
      // The doubling matches the step * 2 that Move gives the agent. The speed is fixed here when
      // the tween starts, so hit slow-downs do not reach a block on a path.
      engine::Tween::Path(GetTransform(), std::move(points), 2.0f * _moveSpeed)
          .SetSpeedBased()
          .SetLoops(-1, engine::LoopType::PingPong)
          .SetEase(engine::Ease::Linear);
    }
  } else if (agent != nullptr) {
    agent->SetEnabled(true);
  }
  // In gold levels Move translates the transform directly, so the agent must be off whatever the
  // branch above chose.
  if (InGoldLevel() && agent != nullptr) agent->SetEnabled(false);
}

void Enemy::CheckProp_big() {
  if (_type == EnemyType::Boss) return;
  shake_.Kill(true);  // a shake would end on the old size
  // A recorded scale of 1.4 becomes 1.4 * 1.5 = 2.1 while the power-up is active and returns to
  // 1.4 on the next call after it ends.
  const float s = _bigRecord * (PowerUpActive(PropType::EnemyBodyx2) ? kBodyPowerUp : 1.0f);
  GetTransform().SetLocalScale({s, s, s});
}

// ---- hit points and colour ----

void Enemy::SetHp(const BigInteger& p_hp) {
  _hp = p_hp;
  if (engine::Text* label = _text.Get()) label->SetText(HpText(_hp));
  // The sprites are switched only when the level changes. The level also depends on the player's
  // attack, so a change of attack shows on the block at its next change of hit points.
  if (CheckColorLv(_hp) != _colorLv) SetColor(_hp);
}

int32_t Enemy::CheckColorLv(const BigInteger& p_hp) const {
  return EnemyColor::Level(p_hp, LevelManager::Required().player_atk());
}

void Enemy::SetColor(const BigInteger& p_hp) {
  for (const engine::Ref<engine::GameObject>& sprite : _bodys) {
    if (sprite) sprite->SetActive(false);
  }
  _colorLv = CheckColorLv(p_hp);
  // For level 0 the subtraction gives -1, which becomes a huge size_t; the bounds test then
  // rejects it and no body is shown.
  const size_t index = static_cast<size_t>(_colorLv - 1);
  if (index < _bodys.size() && _bodys[index]) _bodys[index]->SetActive(true);
  if (engine::Text* label = _text.Get()) label->SetColor(EnemyColor::Label(_colorLv));
}

void Enemy::HPRecycle(int32_t p_ratio) {
  // The ratio is a divisor, so 0 must be stopped here. A maximum of 100 with ratio 20 heals 5; the
  // division drops fractions, so a maximum of 7 with ratio 10 heals nothing.
  if (p_ratio <= 0) {
    engine::Log::Warning("enemy '{}': heal ratio {} is not positive; no heal", GetGameObject().Name(), p_ratio);
    return;
  }
  SetHp(_hp + _maxHp / p_ratio);
}

// ---- every frame ----

void Enemy::Update() {
  if (_type == EnemyType::Enemy02) ReadHealReachNowAndThen();
  if (OnPath()) return;
  const LevelManager& level = LevelManager::Required();
  if (!level.leveling) return;
  const bool gold = level.IsGoldLevel();
  // Outside gold levels movement goes through the agent. Move calls mAgent without testing it in
  // its last step and relies on this check.
  if (!gold && !(mAgent && mAgent->Enabled())) return;
  const float dt = engine::Time::DeltaTime();
  _direction.y = 0.0f;
  _time_created = std::min(_time_created + dt, kChaseAfter);
  // Checked after the clock has advanced, so time spent captured counts towards the chase. A
  // captured block neither bounces, moves nor steers by itself.
  if (IsCaptured()) {
    FollowCaptor();
    return;
  }
  t_followCache = nullptr;
  // Runs before Move so that this frame's step already uses the corrected direction. After true
  // the block has been recycled, and nothing more may be done with it here.
  if (BounceOnView(gold)) return;
  Move(dt, gold);
  SpinOrnament(dt);
  Steer();
}

// Stands at its capture point, pushed out along the point's up vector by its own body radius.
void Enemy::FollowCaptor() {
  const engine::GameObject* target = followTarget.Get();
  if (target == nullptr) return;
  const engine::Transform* point = &target->GetTransform();
  if (!t_followCache && _bodyCollider) t_followCache = _bodyCollider->GetComponent<engine::SphereCollider>();
  const float radius = t_followCache ? t_followCache->Radius() : bodyRadius_;
  const engine::Vector3 up = point->Rotation() * engine::Vector3{0.0f, 1.0f, 0.0f};
  // The local radius is scaled to world size first: radius 0.5 at a scale of 1.2 sets the block's
  // centre 0.6 from the point, so that its edge touches it.
  GetTransform().SetPosition(point->Position() + up * (radius * GetTransform().LossyScale().x));
}

// Turns back at the edges of what the camera shows; true when the block left play at the bottom.
bool Enemy::BounceOnView(bool gold) {
  const engine::Vector3 pos = GetTransform().Position();
  const engine::Vector3 min = Path_Camera::MIN_WORLD_REALTIME();
  const engine::Vector3 max = Path_Camera::MAX_WORLD_REALTIME();
  if (pos.x < min.x) {
    // Forces the sign instead of flipping it. A block that stays outside for several frames keeps
    // heading inward, where a plain negation would turn it round every frame and leave it
    // trembling at the edge. The x and z tests are separate, so a corner turns both.
    _direction.x = std::fabs(_direction.x);
  } else if (pos.x > max.x) {
    _direction.x = -std::fabs(_direction.x);
  }
  if (pos.z > max.z) {
    _direction.z = -std::fabs(_direction.z);
  } else if (pos.z < min.z) {
    _direction.z = std::fabs(_direction.z);
    if (gold) {
      // The block goes straight back to the manager without passing through Die, so it neither
      // splits nor raises the death events.
      LeavePlay();
      return true;
    }
  }
  return false;
}

void Enemy::Move(float dt, bool gold) {
  engine::Transform& transform = GetTransform();
  // The chase returns before the stop and push checks, so neither holds up a chasing block here.
  // The destination is set again every frame because the ship moves.
  if (_time_created >= kChaseAfter) {
    const Player* ship = MainShip();
    if (!gold && ship != nullptr && mAgent) mAgent->SetDestination(ship->GetTransform().Position());
    return;
  }
  // A stop wins over a push when both are pending.
  if (_moveStop) return;
  if (_moveTemptation) {
    // Pushed blocks stop at the world's borders until the push ends.
    const GameValues& values = GameValues::Required();
    // The world bounds are two-dimensional: their y is compared with the block's z.
    const engine::Vector3 pos = transform.Position();
    if (pos.x < values.MIN_WORLD.x || pos.x > values.MAX_WORLD.x || pos.z < values.MIN_WORLD.y ||
        pos.z > values.MAX_WORLD.y) {
      return;
    }
  }
  const engine::Vector3 direction = _moveTemptation ? _direction_moveTemptation : _direction;
  const float k = PowerUpActive(PropType::DiRenJiaSu) ? kSpeedPowerUp : 1.0f;
  const engine::Vector3 step = direction * (_moveSpeed * speedLimit_hurt * k * dt);
  if (gold) {
    transform.Translate(step);
  } else {
    // At speed 3 with no other factors and a frame of 0.02 s, step is 0.06 long for a unit
    // direction; the agent moves 0.12, while a gold level translates by the plain 0.06.
    mAgent->Move(step * 2.0f);
  }
}

void Enemy::SpinOrnament(float dt) {
  engine::GameObject* ornament = _ornament.Get();
  if (ornament == nullptr) return;
  engine::Transform& turn = ornament->GetTransform();
  // Multiplying on the right turns the ornament about its own z axis and so keeps the tilt its
  // template gave it.
  turn.SetLocalRotation(turn.LocalRotation() * engine::Quaternion::AngleAxis(_rotSpeedA * dt, {0.0f, 0.0f, 1.0f}));
}

// A black hole turns the block once, when its contact begins; a type-10 block homes on the ship in reach.
void Enemy::Steer() {
  const engine::Vector3 pos = GetTransform().Position();
  if (const engine::GameObject* hole = blackHole.Get()) {
    _direction = Towards(pos, hole->GetTransform().Position());
    blackHole = nullptr;
  } else if (_type == EnemyType::Enemy10 && _player) {
    _direction = Towards(pos, _player->GetTransform().Position());
  }
}

// ---- warning sphere ----

void Enemy::WarningTriggerEnter(engine::Collider& other) {
  const std::string& name = other.GetGameObject().Name();
  // Bullets are ruled out by name because the player's mark may also occur in theirs. The ship is
  // remembered for every type, since Steer uses it for type 10, but only type 5 goes on to link
  // and slow it.
  if (Contains(name, GameValues::NAME_PLAYER) && !Contains(name, NAME_PLAYER_BULLET)) {
    if (!_player) _player = other.GetGameObject().GetComponentInParent<Player>();
    Player* ship = _player.Get();
    if (ship == nullptr || _type != EnemyType::Enemy05) return;
    if (ship->hpBody)
      EnemyManager::Required().CreateBuffLine(GetTransform(), ship->hpBody->GetTransform(), _warningDistance);
    // The block itself is the key: WarningTriggerExit must pass the same pointer to lift the limit
    // again.
    ship->AddSpeedLimit(this);
  }
}

void Enemy::WarningTriggerExit(engine::Collider& other) {
  const std::string& name = other.GetGameObject().Name();
  if (Contains(name, GameValues::NAME_PLAYER) && !Contains(name, NAME_PLAYER_BULLET)) {
    if (_type == EnemyType::Enemy05) {
      Player* ship = other.GetGameObject().GetComponentInParent<Player>();
      // The remembered ship is the fallback when the collider leads to none, so _player may be
      // cleared only after the limit has been removed.
      if (ship == nullptr) ship = _player.Get();
      if (ship != nullptr) ship->RemoveSpeedLimit(this);
    }
    _player = nullptr;
  }
}

// ---- body contacts ----

void Enemy::BodyOnTriggerEnter2D(engine::Collider& other) {
  if (_hp <= 0) return;
  const std::string& name = other.GetGameObject().Name();
  if (Contains(name, NAME_PLAYER_BULLET)) {
    HitByBullet(other, name);
  } else if (Contains(name, GameValues::NAME_JU)) {
    HitBySaw();
  } else {
    BounceOnBorder(name);
  }
}

void Enemy::HitByBullet(engine::Collider& bullet, std::string_view name) {
  bool release = true;
  if (Contains(name, GameValues::NAME_WUQI_BULLET)) {
    // An ignored contact skips everything below: the bullet is not released, and there is neither
    // sound nor slow-down.
    if (!HitByWeaponBullet(bullet, name, &release)) return;
  } else {
    HitByShipBullet(bullet);
  }
  if (release) {
    BulletPool* pool = BulletPool::Instance();
    PatternBullet* pattern = bullet.GetGameObject().GetComponentInParent<PatternBullet>();
    if (pool != nullptr && pattern != nullptr) pool->ReleaseBullet(pattern);
  }
  PlaySound(kHitSound, kHitVolume);
  // Runs even if this hit has just killed the block; the DisAnimator it schedules is then
  // cancelled by ResetLife before the next life.
  HitSlowDown();
}

// False when the contact is ignored altogether.
bool Enemy::HitByWeaponBullet(engine::Collider& bullet, std::string_view name, bool* release) {
  const auto rule = std::find_if(std::begin(kWeaponHitRules), std::end(kWeaponHitRules),
                                 [name](const WeaponHitRule& r) { return Contains(name, r.mark); });
  if (rule == std::end(kWeaponHitRules)) {
    *release = true;
    return true;
  }
  const bool push = rule->mark == kPushMark;
  if (push && InGoldLevel()) return false;
  const engine::Vector3 at = bullet.GetTransform().Position();
  if (rule->bombEffect) {
    PlayEffect("WuQi002Bomb",
               at + engine::Vector3{engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(0.0f, 0.4f), 0.0f},
               false);
  }
  if (!rule->sound.empty()) PlaySound(rule->sound, rule->volume);
  if (rule->bulletRadius > 0.0f) {
    // Changes the bullet, not the block. A bullet whose collider is not a sphere keeps its shape.
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(&bullet)) sphere->SetRadius(rule->bulletRadius);
  }
  if (rule->damages) Hurt(WeaponDamage(), _ignore1s);
  if (push) {
    PushAwayFromShip();
  } else if (rule->mark == kStopMark) {
    _moveStop = true;
    // Cancelling first makes the stop last half a second from the latest hit; otherwise an older
    // timer would end it early.
    CancelInvoke("ResetMoveStop");
    Invoke("ResetMoveStop", 0.5f);
  }
  *release = rule->release;
  return true;
}

// Ship bullets ignore the protection window.
void Enemy::HitByShipBullet(const engine::Collider& bullet) {
  Hurt(LevelManager::Required().player_atk(), false);
  const engine::Vector3 at = bullet.GetTransform().Position();
  if (at == engine::Vector3::Zero()) return;  // a pooled bullet reset to the origin shows no hit
  PlayEffect("MagicSwordHitBlue",
             at + engine::Vector3{engine::Random::Range(-0.1f, 0.1f), engine::Random::Range(0.0f, 0.2f), 0.0f}, false);
  if (PowerUpActive(PropType::DianShiChengJin)) GoldAnimation::Required().CreateGold(at, 1, BigInteger(1));
}

// Away from the ship along the axis on which the block is farther from it.
void Enemy::PushAwayFromShip() {
  // Starts as a copy, so only the sign of one component can change and the speed stays the same.
  // With direction (0.6, 0, -0.8) and the block at (1, 0, 3) from the ship, z is the larger
  // distance and the push goes (0.6, 0, 0.8). Without a ship the block is pushed the way it was
  // going.
  _direction_moveTemptation = _direction;
  if (const Player* ship = MainShip()) {
    const engine::Vector3 away = GetTransform().Position() - ship->GetTransform().Position();
    if (std::fabs(away.x) > std::fabs(away.z)) {
      _direction_moveTemptation.x = std::copysign(std::fabs(_direction.x), away.x > 0.0f ? 1.0f : -1.0f);
    } else {
      _direction_moveTemptation.z = std::copysign(std::fabs(_direction.z), away.z > 0.0f ? 1.0f : -1.0f);
    }
  }
  _moveTemptation = true;
  CancelInvoke("ResetMoveTemptation");
  Invoke("ResetMoveTemptation", 1.0f);
}

// Each hit restarts the slow-down, so it lasts from the last one.
void Enemy::HitSlowDown() {
  // Computed from the recorded speed, so rapid hits do not compound: a speed of 3 drops to 2.1 and
  // stays there until DisAnimator restores it.
  _moveSpeed = _moveSpeedRecord * kHitSlowDown;
  CancelInvoke("DisAnimator");
  Invoke("DisAnimator", kHitSlowDownSeconds);
}

void Enemy::HitBySaw() {
  // Read before Hurt, which may kill the block and hand it back to the manager.
  const engine::Vector3 at = GetTransform().Position();
  // A fifth of what is left, not of the maximum: 100 points fall to 80, then to 64. The division
  // drops fractions, so a block with fewer than 5 points loses none.
  Hurt(_hp / 5, false);
  PlayEffect("SoftFightAction", at, false);
  PlaySound(kHitSound, kHitVolume);
}

void Enemy::BounceOnBorder(std::string_view name) {
  if (Contains(name, GameValues::BORDER_LEFT)) {
    // The sign is forced as in BounceOnView, so touching the same border twice cannot send the
    // block outward.
    _direction.x = std::fabs(_direction.x);
  } else if (Contains(name, GameValues::BORDER_RIGHT)) {
    _direction.x = -std::fabs(_direction.x);
  } else if (Contains(name, GameValues::BORDER_UP)) {
    _direction = {_direction.x, 0.0f, -std::fabs(_direction.z)};
  } else if (Contains(name, GameValues::BORDER_DOWN)) {
    _direction = {_direction.x, 0.0f, std::fabs(_direction.z)};
    if (InGoldLevel()) LeavePlay();
  }
}

void Enemy::DisAnimator() { _moveSpeed = _moveSpeedRecord; }
void Enemy::ResetMoveStop() { _moveStop = false; }
void Enemy::ResetMoveTemptation() { _moveTemptation = false; }
void Enemy::ResetIgnore1S() { _ignore1s = false; }

// ---- hurt and death ----

// A block already at 0 hit points is dead: its death sequence never runs twice.
void Enemy::Hurt(const BigInteger& p_hurt, bool p_ignore) {
  if (p_ignore || posing_ || _hp <= 0) return;
  Shake();
  SetHp(_hp - p_hurt);
  // Reaching 0 exactly counts as death, as does any overshoot.
  if (_hp > 0) return;
  Die();
}

void Enemy::Shake() {
  shake_.Kill(true);  // back to the size it had, so shakes never add up
  shake_ = engine::Tween::ShakeScale(GetTransform(), 1.0f, {0.1f, 0.1f, 0.1f});
}

void Enemy::Die() {
  Death();
  // Copied before Split lowers _bigLv, so both events report the size and place the block died
  // with.
  const EnemyDeath death{_bigLv, GetTransform().Position()};
  EnemyManager& enemies = EnemyManager::Required();
  enemies.event_enemy_down.Invoke(death);
  Vibrate();
  Split(death.at);
  PlayDeathEffects(death.at);
  ReleaseCaptured();
  _warningEnemy.clear();
  reach_.clear();
  reachReadIn_ = 0.0f;
  EndTypeBehaviour();
  // Raised after Split, so the children already exist when listeners hear that this block is gone;
  // event_enemy_down came before them.
  enemies.event_enemy_gone.Invoke(death);
  // Kept last because recycling ends this life, and the steps above still need the block's own
  // state.
  if (LeavesPlayAtDeath()) LeavePlay();
}

void Enemy::Vibrate() {
  GameValues& values = GameValues::Required();
  // A zero in SWITCH_SHOT_SHAKE means vibration is on. The shared flag lets a single vibration
  // through and holds back the others until it is cleared, so many deaths at once do not pile up
  // calls to the host.
  if (GameDataManager::Required().gameData.SWITCH_SHOT_SHAKE != 0 || values.shakeing()) return;
  values.Setshakeing(true);
  CallHostActivity("Shake", {HostArg(int32_t{_bigLv < 4 ? 25 : 50})});
}

// A large block splits into two of the next size down (type 12 into three, the third one counted
// into the level's expected kills).
void Enemy::Split(engine::Vector3 at) {
  // A level 3 block with a maximum of 100 leaves two of level 2 with 50 each; each of those leaves
  // two of level 1 with 25, and these end the chain.
  if (_bigLv <= 1) return;
  _bigLv -= 1;
  int children = 2;
  if (_type == EnemyType::Enemy12) {
    // _bigLv is already lowered here, so the extra kill is counted at the child's level.
    LevelManager::Required().AddEnemyTotalCount(_bigLv);
    children = 3;
  }
  EnemyManager& enemies = EnemyManager::Required();
  const BigInteger hp = _maxHp / 2;
  for (int i = 0; i < children; ++i) {
    enemies.Create(_type, at, _bigLv, hp, EnemyManager::GetRandomDirection(_type == EnemyType::Enemy03), nullptr);
  }
}

void Enemy::PlayDeathEffects(engine::Vector3 at) const {
  const DeathEffects effects = DeathEffectsOf(_type);
  PlayEffect(effects.death, at, false);
  PlayEffect(effects.blood, at, true);
  PlaySound("bome3", 0.3f);
}

void Enemy::ReleaseCaptured() {
  for (const engine::Ref<Enemy>& held : _enemys_connect) {
    Enemy* enemy = held.Get();
    // Entries may be stale: a held block can have been destroyed or put out of play since it was
    // caught.
    if (enemy == nullptr || !enemy->GetGameObject().ActiveSelf()) continue;
    if (enemy->GetTransform().Parent() != &GetTransform()) continue;  // already let go and held elsewhere
    // Detached while this block is still in play; as a child it would be hidden along with its
    // captor. Clearing the captured flag then lets its own Update move it again.
    enemy->GetTransform().SetParent(nullptr, true);
    enemy->SetCaptured(false);
    enemy->followTarget = nullptr;
  }
  _enemys_connect.clear();
}

void Enemy::LeavePlay() { EnemyManager::Required().Recycle(this); }

}  // namespace game
