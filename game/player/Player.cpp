// The ship's saw, movement after the finger, contact rules, speed limit and shield.
#include "game/player/Player.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioManager.h"
#include "game/core/Delegate.h"
#include "game/core/EffectManager.h"
#include "game/core/GameValues.h"
#include "game/core/TriggerEventListener.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/LevelLight.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayArea.h"
#include "game/player/HeXin.h"
#include "game/player/PatternBullet.h"
#include "game/player/PlayerManager.h"
#include "game/player/Prop.h"
#include "game/player/PropManager.h"

#include <algorithm>

namespace game {
namespace {

// Runs the ship along three paths that meet in shared state. A coroutine ticks the saw over
// _warning_enemys, which the gear's trigger callbacks fill and empty. Update turns a touch into
// _targetPos and then moves the ship towards it, unless _ignoreCtrl hands the frame to Drift. Body
// contacts go through HitCheck, which sorts pickups, bullets, hits and bounces by object name.
// RefreshBulletColor works out rhythm, reach and gear picture from the power-ups held. The names
// in this table must match the strings passed to Invoke and CancelInvoke.
constexpr engine::Operation kOperations[] = {
    {"ResetIgnoreCtrl", &engine::CallOperation<&Player::ResetIgnoreCtrl>},
    {"EndReviveEffect", &engine::CallOperation<&Player::EndReviveEffect>},
};

constexpr std::string_view kPropMark = "Prop";
constexpr std::string_view kBounceWallMark = "tanqiang";
constexpr engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
// Above this height the ship is put back on the field, at the second.
constexpr float kMaxHeight = 0.2f;
// Lower than kMaxHeight, so a ship just put back does not meet the height test again on the next
// frame.
constexpr float kFieldHeight = 0.15f;
// Within this distance of its target the ship stops; within kSlowDistance it slows down.
constexpr float kStopDistance = 0.01f;
constexpr float kSlowDistance = 1.0f;
// The rate power-ups double the interval between saw ticks and speed the gear up by this.
constexpr float kRateUpGearFactor = 1.8f;
constexpr float kGearDegreesPerShot = 25.0f;
constexpr float kReachTweenSeconds = 0.5f;

bool Contains(std::string_view p_text, std::string_view p_part) {
  return p_text.find(p_part) != std::string_view::npos;
}

bool Leveling() { return LevelManager::Required().leveling; }

bool HasProp(PropType p_type) { return PropManager::Required().ContainProp(p_type); }

void PlayEffect(std::string_view p_name, engine::Vector3 p_pos) {
  EffectManager::Required().Play(p_name, p_pos, false);
}

void PlaySound(std::string_view p_name, float p_volume) { AudioManager::Required().Play(p_name, p_volume); }

// Where a saw hit shows: a little off the block each time.
engine::Vector3 Jitter(engine::Vector3 p_at) {
  return p_at + engine::Vector3{engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f), 0.0f};
}

void RotateAboutVertical(engine::Transform& p_transform, float p_degrees) {
  // The new turn is multiplied on the left, so it goes about the world's vertical however the
  // object itself is tilted.
  p_transform.SetRotation(engine::Quaternion::AngleAxis(p_degrees, kUp) * p_transform.Rotation());
}

// Matches the list entries of one block.
auto Is(const Enemy* p_enemy) {
  return [p_enemy](const engine::Ref<Enemy>& entry) { return entry.Get() == p_enemy; };
}

// Erases the first match only, which is enough because both contact lists are checked for
// duplicates before a block is added. A block that is not listed changes nothing.
void RemoveOne(std::vector<engine::Ref<Enemy>>& p_list, const Enemy* p_enemy) {
  const auto found = std::ranges::find_if(p_list, Is(p_enemy));
  if (found != p_list.end()) p_list.erase(found);
}

void ShowSlowMotion(bool p_show) { PlayerManager::Required().event_slow_motion.SendEvent(int32_t{p_show ? 1 : 0}); }

}  // namespace

std::span<const engine::Operation> Player::Operations() const { return kOperations; }

void Player::Start() {
  _instance = this;
  SetHitAnimation(false);
  SetHeXinDisplays();
  // The callbacks hold a Ref instead of a bare this, so one that arrives after the ship is gone
  // does nothing.
  const engine::Ref<Player> self(this);
  if (gearCollision) {
    TriggerEventListener& saw = *TriggerEventListener::Get(*gearCollision);
    saw.mTriggerEnter.Set([self](engine::Collider& other) {
      if (self) self->GearTriggerEnter(other);
    });
    saw.mTriggerExit.Set([self](engine::Collider& other) {
      if (self) self->GearTriggerExit(other);
    });
  }
  if (hpBody) {
    TriggerEventListener::Get(*hpBody)->mTriggerEnter.Set([self](engine::Collider& other) {
      if (self) self->OnBodyTriggerEnter2D(other);
    });
  }
  GameDataManager::Required().event_heXin_id.AddListener(Delegate<>(this, &Player::RefreshBulletColor), true);
}

void Player::OnEnable() { StartCoroutine(SawRoutine()); }

void Player::OnDestroy() {
  // Another ship may have started since and taken the place; it must stay registered when this one
  // goes.
  if (_instance == this) _instance = nullptr;
}

// Waits before each tick, with the interval current when the wait begins.
engine::Routine Player::SawRoutine() {
  while (true) {
    co_await engine::Wait(_fireCd);
    SawTick();
  }
}

// Walks a copy of the contact list from the newest block to the oldest. Blocks with hit points
// left are hit; the others get their full speed back and leave the live list.
void Player::SawTick() {
  sawScratch_ = _warning_enemys;
  for (auto it = sawScratch_.rbegin(); it != sawScratch_.rend(); ++it) {
    Enemy* enemy = it->Get();
    if (enemy == nullptr) continue;
    // A block taken out of play is out of reach, wherever it comes back; one may leave during this walk.
    if (!enemy->GetGameObject().ActiveInHierarchy()) {
      RemoveOne(_warning_enemys, enemy);
      continue;
    }
    // Grinding an earlier block can make ForgetEnemy drop this one from the live list while the
    // copy still holds it, so the live list decides.
    if (std::ranges::none_of(_warning_enemys, Is(enemy))) continue;
    if (enemy->hp().Sign() > 0) {
      Grind(*enemy);
      continue;
    }
    enemy->speedLimit_hurt = 1.0f;
    RemoveOne(_warning_enemys, enemy);
  }
  // Entries whose block no longer exists were passed over in the walk and are swept out here in
  // one go.
  std::erase_if(_warning_enemys, [](const engine::Ref<Enemy>& e) { return !e; });
  // Clearing lets go of the references but keeps the vector's capacity, so the next tick can
  // usually copy without allocating.
  sawScratch_.clear();
}

void Player::Grind(Enemy& p_enemy) {
  // Read before the hit, because Hurt can take the block out of play and the later effect and the
  // gold still need the place.
  const engine::Vector3 at = p_enemy.GetTransform().Position();
  const int32_t bonus = HeXinMgr::ATKAdd();
  if (bonus > 0) PlayEffect("SoftFightAction_adv", Jitter(at));
  // With an attack of 50 and a bonus of 30, 1500 / 100 adds 15, for a hit of 65. Dividing 50 by
  // 100 first would add nothing.
  const BigInteger attack = LevelManager::Required().player_atk();
  // Multiplied first: a bonus in percent of an attack below 100 still counts.
  p_enemy.Hurt(attack + attack * BigInteger(bonus) / BigInteger(100), false);
  PlayEffect("SoftFightAction", Jitter(at));
  PlaySound("Laser_Shoot2_", 0.1f);
  if (!HasProp(PropType::DianShiChengJin)) return;
  GoldAnimation::Required().CreateGold(at, 1, BigInteger(1));
}

void Player::GearTriggerEnter(engine::Collider& other) {
  engine::GameObject& body = other.GetGameObject();
  if (!Contains(body.Name(), GameValues::NAME_ENEMY)) return;
  // The collider may sit on a child of the block, so the search goes up through the parents, and
  // several colliders of one block lead to the same entry.
  Enemy* enemy = body.GetComponentInParent<Enemy>();
  if (enemy == nullptr) return;
  // A body shown again after a pose begins its contact anew: listed once, ground once a tick.
  if (std::ranges::none_of(_warning_enemys, Is(enemy))) _warning_enemys.emplace_back(enemy);
  enemy->speedLimit_hurt = kSawSlowdown;
}

void Player::GearTriggerExit(engine::Collider& other) {
  engine::GameObject& body = other.GetGameObject();
  if (!Contains(body.Name(), GameValues::NAME_ENEMY)) return;
  Enemy* enemy = body.GetComponentInParent<Enemy>();
  const auto found = std::ranges::find_if(_warning_enemys, Is(enemy));
  // A null enemy can match an entry whose block is gone, so finding something is not enough: the
  // pointer is tested too before it is used below.
  if (enemy == nullptr || found == _warning_enemys.end()) return;
  enemy->speedLimit_hurt = 1.0f;
  _warning_enemys.erase(found);
}

// The pointer is only compared here. sawScratch_ stays as it is, which is why SawTick checks its
// copy against the live list.
void Player::ForgetEnemy(const Enemy* p_enemy) {
  std::erase_if(_warning_enemys, Is(p_enemy));
  std::erase_if(_limitEnemys, Is(p_enemy));
  if (_limitEnemys.empty()) _moveSpeed = _moveSpeed_normal;
}

void Player::ClearWarningEnemys() {
  _warning_enemys.clear();
  _limitEnemys.clear();
  _moveSpeed = _moveSpeed_normal;
}

void Player::AddSpeedLimit(Enemy* p_enemy) {
  if (p_enemy == nullptr) return;
  // Tested before the block is added, so only the first slowing block switches the speed, by
  // default from 30 to 5. Further blocks do not slow the ship more.
  if (_limitEnemys.empty()) _moveSpeed = _moveSpeed_limit;
  if (std::ranges::none_of(_limitEnemys, Is(p_enemy))) _limitEnemys.emplace_back(p_enemy);
}

void Player::RemoveSpeedLimit(Enemy* p_enemy) {
  RemoveOne(_limitEnemys, p_enemy);
  // Blocks that are gone or out of hit points are swept out as well; one that never reported
  // leaving would otherwise hold the ship at the limited speed.
  std::erase_if(_limitEnemys, [](const engine::Ref<Enemy>& e) { return !e || e->hp().Sign() <= 0; });
  if (_limitEnemys.empty()) _moveSpeed = _moveSpeed_normal;
}

void Player::SetHeXinDisplays() {
  const int32_t core = GameDataManager::Required().gameData.HEXIN_ID();
  if (mHeXin) mHeXin->SetHeXin(core);
  if (mHeXin_mainWuQi) mHeXin_mainWuQi->SetHeXin(core);
}

void Player::SetShot(bool /*p_active*/) {
  RefreshBulletColor();
  // The target is set to where the ship stands, so it does not set off towards a point left from
  // earlier touches.
  _targetPos = GetTransform().Position();
  // Gold levels show the shield from here on; in other levels this call hides it, even one that
  // Revive put up.
  if (wuAnimation) wuAnimation->SetActive(LevelManager::Required().IsGoldLevel());
}

void Player::RefreshBulletColor() {
  SetHeXinDisplays();
  const bool huoLi = HasProp(PropType::HuoLi_QiangHua);
  const bool dianShi = HasProp(PropType::DianShiChengJin);
  const bool fanBei = HasProp(PropType::ShotSpeed_FanBei);
  RefreshFireRate(huoLi || dianShi || fanBei);
  RefreshReach(fanBei);
  RefreshGearSprite(huoLi, dianShi);
}

// The rate power-ups spin the gear faster but double the interval between ticks.
void Player::RefreshFireRate(bool p_rateUp) {
  if (gear_speedLine) gear_speedLine->SetActive(p_rateUp);
  const int32_t level = GameDataManager::Required().gameData.PLAYER_SHOTSPEED_LV;
  const PlayerConfig* row = ConfigLoadManager::playerConfig().GetData(level);
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // values, before the division below.
  if (row == nullptr || !(row->shotSpeed > 0.0f)) {
    engine::Log::Error("PlayerConfig has no usable shotSpeed for level {}: the saw keeps its rhythm", level);
    return;
  }
  // At a shotSpeed of 4 the saw ticks every 0.25 seconds and the gear turns 100 degrees a second;
  // with a rate power-up that becomes 0.5 seconds and 180 degrees.
  _fireCd = (p_rateUp ? 2.0f : 1.0f) / row->shotSpeed;
  speed_gear = row->shotSpeed * kGearDegreesPerShot * (p_rateUp ? kRateUpGearFactor : 1.0f);
}

void Player::RefreshReach(bool p_fanBei) {
  const int32_t firstHalf = PropManager::Required().fanBei_count_shotSpeed;
  // Before RangeAdd the reach is 1.0 without the power-up; with it, a count of 0 gives 1.2 and a
  // count of 2 gives 1.8.
  const float reach = (p_fanBei ? 1.2f + 0.3f * static_cast<float>(firstHalf) : 1.0f) + HeXinMgr::RangeAdd();
  if (!obj_atk) return;
  engine::Transform& atk = obj_atk->GetTransform();
  // An earlier scale tween may still be running; ending it first keeps two tweens from pulling the
  // scale to different ends.
  engine::Tween::Kill(atk);
  engine::Tween::Scale(atk, {reach, reach, reach}, kReachTweenSeconds);
}

void Player::RefreshGearSprite(bool p_huoLi, bool p_dianShi) {
  if (!gear_image) return;
  std::string_view sprite = "Image/B_gear";
  // The pair is tested first, since either single test would also be true when both power-ups are
  // held.
  if (p_huoLi && p_dianShi) {
    sprite = "Image/O_gear";
  } else if (p_huoLi) {
    sprite = "Image/R_gear";
  } else if (p_dianShi) {
    sprite = "Image/G_gear";
  }
  gear_image->SetSprite(engine::Resources::FindSprite(sprite));
}

// The gear spins even outside a level, hence Spin before the test. Touch is handled before
// movement, so a new target already counts in the same frame.
void Player::Update() {
  const float dt = engine::Time::DeltaTime();
  Spin(dt);
  if (!Leveling()) return;
  if (type == PlayerType::Player2 || _ignoreCtrl) {
    Drift(dt);
    return;
  }
  HandleTouch();
  if (mAgent && mAgent->Enabled()) MoveTowardsTarget(dt);
}

void Player::Spin(float dt) {
  const float degrees = -speed_gear * dt;
  if (gear) RotateAboutVertical(gear->GetTransform(), degrees);
  // The core turns a tenth faster than the gear: at a gear speed of 60 it makes 66 degrees a
  // second.
  if (mHeXin_mainWuQi) RotateAboutVertical(mHeXin_mainWuQi->GetTransform(), degrees * 1.1f);
  if (gear_speedLine && gear_speedLine->ActiveSelf()) RotateAboutVertical(gear_speedLine->GetTransform(), degrees);
}

// The companion, and the ship while it is thrown back, drift while a companion fights.
void Player::Drift(float dt) {
  if (!HasProp(PropType::ZhaoHuanDuiYou)) return;
  const PlayerManager& manager = PlayerManager::Required();
  if (manager.player) _targetPos = manager.player->GetTransform().Position();
  engine::Transform& self = GetTransform();
  // At a _moveSpeed of 30 the factor is 6, so the default direction gives 2.4 units a second along
  // the ship's own x and 3.6 along its own z.
  self.Translate(self.Rotation() * (_direction_player2 * (_moveSpeed / 5.0f * dt)));
}

// A press records the offset between finger and ship, holding moves only _targetPos, and letting
// go disables mAgent, which stops the movement in Update. While the gate is opening no touch is
// handled.
void Player::HandleTouch() {
  const LevelLight* gate = LevelLight::Instance();
  if (gate != nullptr && gate->opening) return;
  engine::Vector3 hit;
  const engine::Vector3 at = GetTransform().Position();
  if (engine::Input::PointerDown()) {
    if (mAgent) mAgent->SetEnabled(true);
    m_isTouch = true;
    ShowSlowMotion(false);
    if (RaycastGround(&hit)) _recordPlanePos = {hit.x - at.x, 0.0f, hit.z - at.z};
  } else if (engine::Input::PointerHeld()) {
    // A hold counts only after a press handled here, so a finger put down while the gate was
    // opening does not pull the ship.
    if (!RaycastGround(&hit) || !m_isTouch) return;
    // The ship keeps the offset it had to the finger when the press began.
    const engine::Vector3 target = engine::Vector3{hit.x, at.y, hit.z} - _recordPlanePos;
    // With the ship at x 1 and the press at x 3 the offset is 2, so a finger moved to x 4 asks for
    // x 2. The clamp then keeps that point inside the area shown now.
    _targetPos = PlayArea::Current().Clamp(target);
  } else if (engine::Input::PointerUp()) {
    if (m_isTouch) ShowSlowMotion(true);
    m_isTouch = false;
    if (mAgent) mAgent->SetEnabled(false);
  }
}

// The ground under the pointer, from the main camera along its view.
bool Player::RaycastGround(engine::Vector3* p_hit) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  const engine::Vector3 viewport{pointer.x / static_cast<float>(engine::Screen::Width()),
                                 pointer.y / static_cast<float>(engine::Screen::Height()), 0.0f};
  const engine::Vector3 forward = camera->GetTransform().Rotation() * engine::Vector3{0.0f, 0.0f, 1.0f};
  const engine::Vector3 origin = camera->ViewportToWorldPoint(viewport);
  engine::RaycastHit hit;
  // The mask lets the ray meet the ground layer alone, so blocks and pickups under the finger do
  // not catch it. On a miss p_hit is left untouched.
  if (!engine::Physics::Raycast(origin, forward, kTouchRayLength, 1u << kGroundLayer, &hit)) {
    return false;
  }
  *p_hit = hit.point;
  return true;
}

// Uses mAgent without a test, so callers must check it first, as Update does.
void Player::MoveTowardsTarget(float dt) {
  engine::Transform& self = GetTransform();
  engine::Vector3 at = self.Position();
  if (at.y > kMaxHeight) {
    at.y = kFieldHeight;
    self.SetPosition(at);
  }
  engine::Vector3 heading = _targetPos - at;
  // The step stays flat; height is corrected only by the reset above.
  heading.y = 0.0f;
  const float distance = engine::Distance(_targetPos, at);
  if (distance <= kStopDistance) return;
  // Near the target the speed falls with the distance: with a _moveSpeed of 30, a distance of 0.6
  // gives 12 units a second. Crossing 1.0 drops it from 30 to 20.
  const float speed = distance > kSlowDistance ? _moveSpeed : _moveSpeed * distance / 1.5f;
  mAgent->Move(heading.Normalized() * (speed * dt));
}

void Player::OnBodyTriggerEnter2D(engine::Collider& other) { HitCheck(other.GetTransform()); }

void Player::OnBodyTriggerEnter(engine::Collider& other) { HitCheck(other.GetTransform()); }

// Sorts a contact by parts of the object's name. The enemy and bounce-wall tests stand outside the
// else chain, so one name can meet several rules.
void Player::HitCheck(engine::Transform& colTrans) {
  engine::GameObject& other = colTrans.GetGameObject();
  const std::string_view n = other.Name();
  LevelManager& level = LevelManager::Required();
  const bool isProp = Contains(n, kPropMark);
  // Pickups still count when no level is running; every other contact is ignored then.
  if (!Leveling() && !isProp) return;
  if (Contains(n, NAME_ENEMY_BULLET)) {
    // Enemy bullets only go back to their pool; they do the ship no harm.
    if (PatternBullet* bullet = other.GetComponentInParent<PatternBullet>()) bullet->Release();
  } else if (isProp) {
    if (Prop* prop = other.GetComponent<Prop>()) PickUp(*prop);
  } else if (Contains(n, GameValues::NAME_JU) || Contains(n, GameValues::NAME_HUOZHU)) {
    PlayEffect("SoftFightAction", GetTransform().Position());
    PlaySound("Laser_Shoot2_", 0.1f);
    level.HitPlayer();
  }
  if (Contains(n, GameValues::NAME_ENEMY) && !ShieldShown()) {
    // The first level and the gold levels never hurt the ship by contact.
    if (level.levelConfig().id == 1 || level.IsGoldLevel()) return;
    const Enemy* enemy = other.GetComponentInParent<Enemy>();
    if (enemy != nullptr && !enemy->ignore1s()) level.HitPlayer();
  }
  if (Contains(n, kBounceWallMark)) BounceBack();
}

bool Player::ShieldShown() const { return wuAnimation && wuAnimation->ActiveSelf(); }

void Player::PickUp(Prop& p_prop) {
  PlaySound("Prop", 1.0f);
  PlayEffect("MagicNovaBlue", GetTransform().Position());
  // The kind is read before Recycle gives the prop back, so the switch does not depend on what
  // becomes of the object.
  const PropType kind = p_prop.type;
  p_prop.Recycle();
  LevelManager& level = LevelManager::Required();
  switch (kind) {
    case PropType::Box:
      if (level._get_box_count <= 0) level.AddBox();
      break;
    case PropType::Money:
      PickUpMoney();
      break;
    default:
      // Power-ups are granted only while a level runs, whereas boxes and money are also taken
      // outside one.
      if (Leveling()) PropManager::Required().GetProp(kind);
      break;
  }
}

// Money counts once per level; the less the player holds, the more a pickup pays.
void Player::PickUpMoney() {
  LevelManager& level = LevelManager::Required();
  // Each pickup adds at least 0.01, so any value other than zero means this level's money was
  // already taken.
  if (level._get_money_count() != 0.0f) return;
  const float held = GameDataManager::Required().gameData.MONEY_COUNT();
  float lo = 0.01f;
  float hi = 0.03f;
  // Below 3 a pickup pays 0.1 to 0.3, from 3 to just under 6 it pays 0.05 to 0.1, and from 6 up
  // 0.01 to 0.03.
  if (held < 3.0f) {
    lo = 0.1f;
    hi = 0.3f;
  } else if (held < 6.0f) {
    lo = 0.05f;
    hi = 0.1f;
  }
  level.Set_get_money_count(level._get_money_count() + engine::Random::Range(lo, hi));
}

// Thrown back against its heading; the finger takes over again afterwards.
void Player::BounceBack() {
  _ignoreCtrl = true;
  // A second bounce during the first must get its full half second, so the pending reset is
  // dropped before a new one is set.
  CancelInvoke("ResetIgnoreCtrl");
  Invoke("ResetIgnoreCtrl", kBounceSeconds);
  engine::Transform& self = GetTransform();
  const engine::Vector3 at = self.Position();
  // The direction is away from the target: with the target to the right, the ship is carried 1.5
  // units to the left.
  engine::Tween::Move(self, at - (_targetPos - at).Normalized() * kBounceDistance, kBounceSeconds);
}

void Player::ResetIgnoreCtrl() {
  _ignoreCtrl = false;
  // Without this the ship would make straight for the old target again, often into the wall it was
  // thrown back from.
  _targetPos = GetTransform().Position();
}

void Player::SetHitAnimation(bool p_play) {
  if (type == PlayerType::Player2) return;
  if (sanJiao_alive) sanJiao_alive->SetActive(!p_play);
  if (mHeXin) mHeXin->ColorAnimation(p_play);
}

void Player::Revive() {
  if (wuAnimation) wuAnimation->SetActive(true);
  // Dropping the earlier call gives a second revive its whole five seconds of shield.
  CancelInvoke("EndReviveEffect");
  Invoke("EndReviveEffect", kReviveShieldSeconds);
}

void Player::EndReviveEffect() {
  if (!wuAnimation) return;
  wuAnimation->SetActive(false);
  // White leaves the sprite untinted, so a tint left on the shield does not show the next time it
  // appears.
  if (auto* shield = wuAnimation->GetComponent<engine::SpriteRenderer>()) shield->SetColor(engine::Color::White());
}

void Player::CancelPendingEffects() {
  CancelInvoke("EndReviveEffect");
  CancelInvoke("ResetIgnoreCtrl");
  // The call that would have cleared this flag has just been cancelled; left set, it would keep
  // Update in Drift and shut out the finger.
  _ignoreCtrl = false;
}

}  // namespace game
