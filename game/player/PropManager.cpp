// Power-up drops and their pool, the timed effects with their end calls, and the companion's summon.
#include "game/player/PropManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/DrawLayers.h"
#include "game/level/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/Prop.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

// Drops power-ups from a pool and runs the timed effects they grant. A pickup enters its type in
// _hasProp, applies what has to change at once and schedules an end call by name; the end call
// takes the type out again and undoes the change. ContainProp is thus the one answer to whether an
// effect is on. The companion's effect also drives a ship, which flies out for a few seconds
// before it is pooled. Delayed calls are found by their text, so the names here, in EndCallName
// and in the Restart calls have to agree.
constexpr engine::Operation kOperations[] = {
    {"End_HuoLi_QiangHua", &engine::CallOperation<&PropManager::End_HuoLi_QiangHua>},
    {"Refresh_ShotSpeed_FanBei", &engine::CallOperation<&PropManager::Refresh_ShotSpeed_FanBei>},
    {"End_ShotSpeed_FanBei", &engine::CallOperation<&PropManager::End_ShotSpeed_FanBei>},
    {"End_EnemySpeed_XueRuo", &engine::CallOperation<&PropManager::End_EnemySpeed_XueRuo>},
    {"End_ZhaoHuanDuiYou", &engine::CallOperation<&PropManager::End_ZhaoHuanDuiYou>},
    {"RecylePlayer2", &engine::CallOperation<&PropManager::RecylePlayer2>},
    {"End_DianShiChengJin", &engine::CallOperation<&PropManager::End_DianShiChengJin>},
    {"End_DongLiSuoJian", &engine::CallOperation<&PropManager::End_DongLiSuoJian>},
    {"End_DiRenJiaSu", &engine::CallOperation<&PropManager::End_DiRenJiaSu>},
    {"End_EnemyBodyx2", &engine::CallOperation<&PropManager::End_EnemyBodyx2>},
};

// The timed effects are the types before the box.
constexpr int32_t kTimedTypes = static_cast<int32_t>(PropType::Box);
// Seconds the companion takes to leave before it is recycled.
constexpr float kPlayer2ExitSeconds = 3.0f;
// Dropped power-ups draw above the blocks' own base order.
constexpr int32_t kDropOrderOffset = 2000;

// The end-call loop in PropClear covers the same range, so a new timed type has to be numbered
// below the box.
bool IsTimed(PropType p_type) {
  const auto value = static_cast<int32_t>(p_type);
  return value >= 0 && value < kTimedTypes;
}

Player* Companion() { return PlayerManager::Required().player_2.Get(); }

}  // namespace

std::span<const engine::Operation> PropManager::Operations() const { return kOperations; }

void PropManager::Awake() { RegisterInstance(this); }

void PropManager::OnDestroy() { UnregisterInstance(this); }

// The name serves as the end of the template path and as the pool key. An empty one means that the
// type cannot be dropped.
std::string_view PropManager::TemplateName(PropType p_type) {
  switch (p_type) {
    case PropType::HuoLi_QiangHua:
      return "Prop001";
    case PropType::ShotSpeed_FanBei:
      return "Prop002";
    case PropType::EnemySpeed_XueRuo:
      return "Prop003";
    case PropType::ZhaoHuanDuiYou:
      return "";
    case PropType::DianShiChengJin:
      return "Prop005";
    case PropType::DongLiSuoJian:
      return "Prop006";
    case PropType::DiRenJiaSu:
      return "Prop007";
    case PropType::EnemyBodyx2:
      return "Prop008";
    case PropType::Box:
      return "PropBox";
    case PropType::Money:
      return "PropMoney";
  }
  return "";
}

std::string_view PropManager::EndCallName(PropType p_type) {
  switch (p_type) {
    case PropType::HuoLi_QiangHua:
      return "End_HuoLi_QiangHua";
    case PropType::ShotSpeed_FanBei:
      return "End_ShotSpeed_FanBei";
    case PropType::EnemySpeed_XueRuo:
      return "End_EnemySpeed_XueRuo";
    case PropType::ZhaoHuanDuiYou:
      return "End_ZhaoHuanDuiYou";
    case PropType::DianShiChengJin:
      return "End_DianShiChengJin";
    case PropType::DongLiSuoJian:
      return "End_DongLiSuoJian";
    case PropType::DiRenJiaSu:
      return "End_DiRenJiaSu";
    case PropType::EnemyBodyx2:
      return "End_EnemyBodyx2";
    case PropType::Box:
    case PropType::Money:
      return "";
  }
  return "";
}

void PropManager::Create(PropType p_type, engine::Vector3 p_pos) {
  // Asked once per drop, since for a box the question itself uses up the level's allowance.
  if (RefuseDrop(p_type)) return;
  const std::string_view name = TemplateName(p_type);
  if (name.empty()) {
    engine::Log::Error("power-up type {} has no template: nothing dropped", static_cast<int32_t>(p_type));
    return;
  }
  Prop* prop = TakeIdle(name);
  if (prop == nullptr) {
    Build(p_type, name, p_pos);
    return;
  }
  prop->GetTransform().SetPosition(p_pos);
  // Activation comes before Play: OnEnable runs StopLife, which would cancel a timeout that had
  // already been started.
  prop->GetGameObject().SetActive(true);
  _propCache.emplace_back(prop);
  prop->Play();
}

// The companion is never dropped, and a level drops one box at most.
bool PropManager::RefuseDrop(PropType p_type) {
  if (p_type == PropType::ZhaoHuanDuiYou) return true;
  if (p_type != PropType::Box) return false;
  // Refused once a box has been counted for the level or has already been dropped. _propBoxCount
  // returns to zero only in ClearAllProp.
  if (LevelManager::Required()._get_box_count > 0 || _propBoxCount > 0) return true;
  ++_propBoxCount;
  return false;
}

Prop* PropManager::TakeIdle(std::string_view p_name) {
  if (_propPool.Find(p_name) == nullptr) return nullptr;
  PoolByName<Prop>::List& list = _propPool.Of(p_name);
  // Looks at the object's own active flag, so an entry that is switched on is passed over and a
  // new one is built instead.
  const auto idle = std::ranges::find_if(list, [](const Prop* p) { return !p->GetGameObject().ActiveSelf(); });
  if (idle == list.end()) return nullptr;
  // Copied out first, as erasing makes the iterator invalid.
  Prop* const prop = *idle;
  list.erase(idle);
  return prop;
}

Prop* PropManager::Build(PropType p_type, std::string_view p_name, engine::Vector3 p_pos) {
  const std::string path = std::string(_propPath) + std::string(p_name);
  engine::GameObject* copy = engine::Resources::Instantiate(path, &GetGameObject());
  if (copy == nullptr) return nullptr;
  if (auto* sprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    sprite->SetSortingLayer(DrawLayers::kCoins);
    sprite->SetSortingOrder(orderInLayer + kDropOrderOffset);
  }
  // Recycle files the power-up under this name and TakeIdle looks it up by the same one.
  copy->SetName(std::string(p_name));
  copy->GetTransform().SetPosition(p_pos);
  // Added after the template's children are in place, because Prop::Awake gathers them for the
  // blink.
  Prop* prop = copy->AddComponent<Prop>();
  // Has to be set before Play, which reads the type to decide whether there is a timeout.
  prop->type = p_type;
  prop->Play();
  _propCache.emplace_back(prop);
  return prop;
}

void PropManager::Recycle(Prop* p_prop) {
  if (p_prop == nullptr) return;
  p_prop->StopLife();
  p_prop->GetGameObject().SetActive(false);
  PoolByName<Prop>::List& list = _propPool.Of(p_prop->GetGameObject().Name());
  // Keeps a power-up that is recycled twice from being listed, and later handed out, twice.
  if (std::ranges::find(list, p_prop) == list.end()) list.push_back(p_prop);
  std::erase_if(_propCache, [p_prop](const engine::Ref<Prop>& cached) { return cached.Get() == p_prop; });
}

bool PropManager::ContainProp(PropType p_type) const { return std::ranges::find(_hasProp, p_type) != _hasProp.end(); }

void PropManager::GetProp(PropType p_type) {
  // Boxes and money leave here without any effect or event.
  if (!IsTimed(p_type)) return;
  // Entered before the event and the refresh, so that whoever asks ContainProp during them already
  // finds the effect. A repeated pickup adds no second entry.
  if (!ContainProp(p_type)) _hasProp.push_back(p_type);
  event_buff.SendEvent(static_cast<int32_t>(p_type));
  switch (p_type) {
    case PropType::HuoLi_QiangHua:
    case PropType::DianShiChengJin:
      RefreshShips();
      break;
    case PropType::ShotSpeed_FanBei:
      // The count is 1 for the first half of the effect only. With a duration of 10 s it drops to
      // 0 after 5 s, while the type stays in _hasProp until 10 s. A second pickup starts both
      // halves anew.
      fanBei_count_shotSpeed = 1;
      RefreshShips();
      Restart("Refresh_ShotSpeed_FanBei", _propDuration * 0.5f);
      break;
    case PropType::EnemyBodyx2:
      // The same event marks the start and the end; a listener can tell them apart by ContainProp,
      // which is true here and false in End_EnemyBodyx2.
      event_prop_direnBianDa.Invoke();
      break;
    case PropType::ZhaoHuanDuiYou:
      // Runs before the end call is scheduled below, because SummonPlayer2 takes a pending end
      // call as the sign that a companion is already fighting.
      SummonPlayer2();
      break;
    default:
      break;
  }
  Restart(EndCallName(p_type), _propDuration);
}

// A companion on its way out stays where it is; a summon while one fights only lengthens its time.
void PropManager::SummonPlayer2() {
  if (IsInvoking("End_ZhaoHuanDuiYou")) {
    CancelInvoke("End_ZhaoHuanDuiYou");
    return;
  }
  // No end call is pending but the ship is still there, so it is on its way out. Its recycling is
  // cancelled as well as its move; otherwise it would vanish in the middle of the new effect.
  if (Player* leaving = Companion()) {
    CancelInvoke("RecylePlayer2");
    engine::Tween::Kill(leaving->GetTransform());
    return;
  }
  if (Player* companion =
          PlayerManager::Required().Create(PlayerType::Player2, PlayerUIAnimation::POSITION_PLAYER_INIT)) {
    // A companion from the pool has not been through PlayerManager::Build and may still have the
    // colour of its last use.
    companion->RefreshBulletColor();
  }
}

void PropManager::Restart(std::string_view p_call, float p_delay) {
  // Without this the earlier call would stay pending and end the renewed effect too soon.
  CancelInvoke(p_call);
  Invoke(p_call, p_delay);
}

void PropManager::RefreshShips() {
  const PlayerManager& manager = PlayerManager::Required();
  if (manager.player) manager.player->RefreshBulletColor();
  if (manager.player_2) manager.player_2->RefreshBulletColor();
}

void PropManager::RemoveProp(PropType p_type) { std::erase(_hasProp, p_type); }

void PropManager::End_HuoLi_QiangHua() {
  // Removed before the refresh, so that the ships no longer find the effect. The other end calls
  // that refresh ships keep the same order.
  RemoveProp(PropType::HuoLi_QiangHua);
  RefreshShips();
}

// The halfway call of the shot speed effect: only the count changes, and the type stays in
// _hasProp.
void PropManager::Refresh_ShotSpeed_FanBei() {
  fanBei_count_shotSpeed = 0;
  RefreshShips();
}

void PropManager::End_ShotSpeed_FanBei() {
  RemoveProp(PropType::ShotSpeed_FanBei);
  RefreshShips();
}

void PropManager::End_EnemySpeed_XueRuo() { RemoveProp(PropType::EnemySpeed_XueRuo); }

void PropManager::End_ZhaoHuanDuiYou() {
  RemoveProp(PropType::ZhaoHuanDuiYou);
  // The effect is over at once, but the ship needs the seconds of its exit move before it reaches
  // the pool.
  ClearPlayer2();
}

void PropManager::RecylePlayer2() {
  PlayerManager& manager = PlayerManager::Required();
  if (!manager.player_2) return;
  manager.Recycle(manager.player_2.Get());
  // PlayerManager::Recycle does not touch this ref. Left set, it would make the next summon take
  // the pooled ship for one that is leaving.
  manager.player_2 = nullptr;
}

void PropManager::End_DianShiChengJin() {
  RemoveProp(PropType::DianShiChengJin);
  RefreshShips();
}

void PropManager::End_DongLiSuoJian() { RemoveProp(PropType::DongLiSuoJian); }

void PropManager::End_DiRenJiaSu() { RemoveProp(PropType::DiRenJiaSu); }

void PropManager::End_EnemyBodyx2() {
  RemoveProp(PropType::EnemyBodyx2);
  event_prop_direnBianDa.Invoke();
}

void PropManager::ClearAllProp() {
  _propBoxCount = 0;
  // Recycle erases from _propCache, so the loop walks a copy.
  const std::vector<engine::Ref<Prop>> dropped = _propCache;
  for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) Recycle(it->Get());
  // Drops the refs whose power-up no longer exists; Recycle returns early on those and leaves them
  // in the cache.
  _propCache.clear();
  PropClear();
  ClearPlayer2();
}

// The ships are not refreshed here: the next level's start does it.
void PropManager::PropClear() {
  _hasProp.clear();
  for (int32_t type = 0; type < kTimedTypes; ++type) CancelInvoke(EndCallName(static_cast<PropType>(type)));
  fanBei_count_shotSpeed = 0;
}

// The companion's exit move; it is recycled when the move is over.
void PropManager::ClearPlayer2() {
  Player* companion = Companion();
  if (companion == nullptr) return;
  // The recycling below is scheduled even when the ship has no animation component, so the
  // companion always ends up in the pool.
  if (companion->uiAnimation) companion->uiAnimation->SetAnimation(PlayerUIAnimationType::init);
  Restart("RecylePlayer2", kPlayer2ExitSeconds);
}

}  // namespace game
