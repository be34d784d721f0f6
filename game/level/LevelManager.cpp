// The level flow: entering, the end check, hits, revives, death, win, leaving and clearing, and the
// counters of what the level collected. The wave plan and its routine live in LevelWaves.cpp.
#include "game/level/LevelManager.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/CharacterMover.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/core/GameEffects.h"
#include "game/core/GameValues.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/CameraCtrl.h"
#include "game/level/Level.h"
#include "game/level/LevelLight.h"
#include "game/level/Path_Camera.h"
#include "game/level/XmlToScene.h"
#include "game/platform/AdManager.h"
#include "game/platform/AnalyticsManager.h"
#include "game/player/HeXin.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/PropManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Tweens running at once in a crowded level: a shake on every block hit in the crowd, with room to spare.
constexpr size_t kTweensReserved = 512;

Player* Ship() { return PlayerManager::Required().player.Get(); }

void HideSlowMotion() { PlayerManager::Required().event_slow_motion.SendEvent(int32_t{0}); }

void SetShipShot(bool p_active) {
  if (Player* ship = Ship()) ship->SetShot(p_active);
}

void SetShipHitAnimation(bool p_play) {
  if (Player* ship = Ship()) ship->SetHitAnimation(p_play);
}

void StopShipMover() {
  Player* const ship = Ship();
  if (ship != nullptr && ship->mAgent) ship->mAgent->SetEnabled(false);
}

void PutShipAtStart() {
  Player* const ship = Ship();
  if (ship != nullptr && ship->uiAnimation) ship->uiAnimation->SetInitPosition();
}

constexpr engine::Operation kOperations[] = {
    {"ReviveView", &engine::CallOperation<&LevelManager::ReviveView>},
};

}  // namespace

LevelManager::EnemyCreateInfo::EnemyCreateInfo(EnemyType p_type, BigInteger p_hp, int32_t p_bigLv,
                                               engine::Vector3 /*p_pos*/)
    : type(p_type), hp(std::move(p_hp)), bigLv(p_bigLv) {}

void LevelManager::Awake() { RegisterInstance(this); }

void LevelManager::OnDestroy() { UnregisterInstance(this); }

std::span<const engine::Operation> LevelManager::Operations() const { return kOperations; }

BigInteger LevelManager::player_atk() const {
  if (PropManager::Required().ContainProp(PropType::HuoLi_QiangHua)) return _player_atk * BigInteger(2);
  return _player_atk;
}

void LevelManager::SetlevelProgress(int32_t /*value*/) { RecomputeProgress(); }

void LevelManager::Setenemy_count_death(int32_t value) {
  _enemy_count_death = value;
  RecomputeProgress();
}

void LevelManager::Set_get_money_count(float value) {
  _get_money_count_value = value;
  event_money_count.SendEvent();
}

// The largest n ≤ 100 with D ≥ ⌈T / 100 × n⌉, in 32-bit floats as the counters were always shown.
void LevelManager::RecomputeProgress() {
  const int32_t total = level_enemy_count_total;
  _levelProgress = 0;
  if (total == 0) {
    _levelProgress = 100;
  } else {
    const float share = static_cast<float>(total) / 100.0f;
    for (int32_t n = 100; n >= 1; --n) {
      const float needed = std::ceil(share * static_cast<float>(n));
      if (static_cast<float>(_enemy_count_death) >= needed) {
        _levelProgress = n;
        break;
      }
    }
  }
  event_level_progress.SendEvent();
}

// At most two levels in a row without money; the draw is made only when the counter leaves it open.
void LevelManager::DecideMoneyLevel() {
  GameValues& values = GameValues::Required();
  if (values.noMoneylevel > 1 || engine::Random::Range(0, 100) < 50) {
    values.isMoneyLevel = true;
    values.noMoneylevel = 0;
  } else {
    values.isMoneyLevel = false;
    values.noMoneylevel += 1;
  }
}

void LevelManager::FillPropTypePool() {
  propTypePool.clear();
  propTypePool.push_back(PropType::HuoLi_QiangHua);
  propTypePool.push_back(PropType::ShotSpeed_FanBei);
  propTypePool.push_back(PropType::DianShiChengJin);
  propTypePool.push_back(PropType::ZhaoHuanDuiYou);
  if (GameDataManager::Required().gameData.UNLOCK_LEVEL_COUNT > 15) {
    propTypePool.push_back(PropType::DiRenJiaSu);
    propTypePool.push_back(PropType::EnemyBodyx2);
  }
}

namespace {

// Past the last table level the last row is played again; the saved counter stays as it is.
const LevelConfig* LevelRow(int32_t p_lv) {
  const LevelConfigManager& levels = ConfigLoadManager::levelConfig();
  if (const LevelConfig* row = levels.GetData(p_lv)) return row;
  if (levels.dict().empty()) return nullptr;
  const LevelConfig& last = levels.dict().rbegin()->second;
  if (p_lv > last.id) return &last;
  return &levels.dict().begin()->second;
}

}  // namespace

void LevelManager::EnterLevel(int32_t p_lv) {
  engine::Tween::KillAll();
  // Here rather than at start-up, so that the blocks step after the ship and the screens, as blocks
  // built in play do; before the level builds anything.
  EnemyManager::Required().ReserveBlocks();
  engine::Engine::Current().GetTweens().Reserve(kTweensReserved);
  for (const GameEffects::Reserved& reserved : GameEffects::kReserved) {
    EffectManager::Required().Reserve(reserved.name, reserved.count);
  }
  // The last level is gone: what its busiest moment needed is not kept for the rest of the run.
  engine::Engine::Current().ReleaseSpareMemory();
  if (AdManager* ads = AdManager::Instance()) ads->LoadInterstitial();
  bigLv_goldLevel = -3;
  playingLevel_ = p_lv;
  leveling = true;
  hitState_ = false;
  endCheck_ = StartCoroutine(EndCheckRoutine());
  DecideMoneyLevel();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->StartLevel(p_lv);
  levelSettle = SettleType::Null;
  _createEnemying = false;
  GameDataManager& data = GameDataManager::Required();
  ShowTutorial(p_lv, data);
  ClearEnemyInfo();
  FillPropTypePool();
  reviveTimes = 0;
  const LevelConfig* const row = LevelRow(p_lv);
  if (row == nullptr) {
    engine::Log::Error("level {}: there is no level table to play it from", p_lv);
    ExitLevel(false, true);
    return;
  }
  _levelConfig = *row;
  Level* const scene = XmlToScene::LoadScene(_levelConfig.map_id);
  if (scene == nullptr) {
    engine::Log::Error("level {}: its scene \"{}\" cannot be built; back to the main screen", _levelConfig.id,
                       _levelConfig.map_id);
    ExitLevel(false, true);
    return;
  }
  _enemyTypePool = SplitEnemyTypes(_levelConfig.foeid);
  if (const std::optional<std::string> missing = MissingForPlay(*scene, _levelConfig)) {
    engine::Log::Error("level {}: scene \"{}\" cannot be played: {}; back to the main screen", _levelConfig.id,
                       _levelConfig.map_id, *missing);
    engine::Engine::Current().GetScene().Destroy(scene->GetGameObject());
    ExitLevel(false, true);
    return;
  }
  levelCache = scene;
  AttachShipToRig();
  ReadShipValues(data);
  InitEnemyInfo();
  _enemy_count_death = 0;
  _get_gold_count = BigInteger(0);
  _get_box_count = 0;
  _get_money_count_value = 0.0f;
  money_create = false;
  CreateEnemy();
  RecomputeProgress();
  PlayerManager::Required().SetShot(true);
}

// What a level with blocks cannot end without: the exit door that takes the ship out once they are
// ground. (A level without blocks is an empty field that ends when it is left.)
std::optional<std::string> LevelManager::MissingForPlay(const Level& p_scene, const LevelConfig& p_row) {
  if (BigInteger(std::string_view(p_row.blood_total)).Sign() <= 0) return std::nullopt;
  if (p_scene.GetGameObject().GetComponentInChildren<LevelLight>(true) == nullptr) return "it has no exit door";
  return std::nullopt;
}

void LevelManager::ShowTutorial(int32_t p_lv, GameDataManager& data) {
  if (p_lv < 1 || p_lv > 3) return;
  std::vector<int32_t>& teach = data.gameData.teach;
  if (static_cast<size_t>(p_lv) >= teach.size() || teach[static_cast<size_t>(p_lv)] != 0) return;
  teach[static_cast<size_t>(p_lv)] = 1;
  event_tutorial.SendEvent(p_lv);
}

void LevelManager::AttachShipToRig() {
  if (Player* const ship = Ship()) ship->GetTransform().SetParent(&CameraCtrl::Required().GetTransform(), true);
}

// The gold per block comes from the equipped weapon's gold level, the attack from the ship's level.
void LevelManager::ReadShipValues(const GameDataManager& data) {
  _cache_goldConfig = GoldConfig{};
  _player_atk = BigInteger(0);
  const GameData& game = data.gameData;
  const size_t equipped = static_cast<size_t>(game.FUWUQI_ID);
  if (game.FUWUQI_ID >= 0 && equipped < game.FUWUQI_POOL.size()) {
    const int32_t goldLevel = game.FUWUQI_POOL[equipped].PROPERTY_COST_LV;
    if (const GoldConfig* gold = ConfigLoadManager::goldConfig().GetData(goldLevel)) _cache_goldConfig = *gold;
  }
  if (const PlayerConfig* ship = ConfigLoadManager::playerConfig().GetData(game.PLAYER_ATK_LV)) {
    _player_atk = BigInteger(std::string_view(ship->atk));
  }
}

engine::Routine LevelManager::EndCheckRoutine() {
  while (true) {
    co_await engine::Wait(1.0f);
    CheckAllEnemyDeath();
  }
}

void LevelManager::CheckAllEnemyDeath() {
  if (!levelCache) return;
  if (EnemyManager::Required().activeEnemyCount() > 0 || _createEnemying) return;
  // The boss wakes when the rig reaches the last stop: until then the field is not done with.
  if (const Path_Camera* const path = Path_Camera::Instance(); path != nullptr && path->moving) return;
  if (_enemyCreateTargetIndex == static_cast<int32_t>(_enemy_init_pool.size())) {
    _levelProgress = 100;
    if (LevelLight* door = LevelLight::Instance()) door->OpenDoor();
    return;
  }
  ResetEnemyCreateTarget();
  CreateEnemy();
}

void LevelManager::HitPlayer() {
  // A hit counts only in play: never twice, never once the exit door has taken the ship.
  const LevelLight* const door = LevelLight::Instance();
  if (!leveling || (door != nullptr && door->opening)) return;
  leveling = false;
  HideSlowMotion();
  if (reviveTimes >= HeXinMgr::ReviveAdd() + 1) {
    Death();
    return;
  }
  hitState_ = true;
  SetShipShot(false);
  SetShipHitAnimation(true);
  CancelInvoke("ReviveView");
  Invoke("ReviveView", 1.0f);
}

void LevelManager::ReviveView() {
  if (!hitState_) return;
  SetShipHitAnimation(false);
  // The first levels offer the revive through the tutorial's page on it.
  event_revive_offer.SendEvent(int32_t{_levelConfig.id > 3 ? 1 : 0});
}

void LevelManager::Revive() {
  if (!hitState_) return;  // only the hit state of a running level can be revived
  hitState_ = false;
  engine::Time::SetTimeScale(1.0f);
  reviveTimes += 1;
  leveling = true;
  SetShipShot(true);
  if (Player* ship = Ship()) ship->Revive();
}

void LevelManager::Death() {
  if (!levelCache || ending_ != 0) return;
  hitState_ = false;
  leveling = false;
  CancelInvoke("ReviveView");
  SetShipHitAnimation(false);
  ending_ = StartCoroutine(DeathRoutine());
}

engine::Routine LevelManager::DeathRoutine() {
  if (Player* ship = Ship()) {
    EffectManager::Required().Play("SoulExplosionOrange", ship->GetTransform().Position(), false);
  }
  AudioManager::Required().Play("Sound_death");
  SetShipShot(false);
  co_await engine::Wait(0.2f);
  StopShipMover();
  PutShipAtStart();
  co_await engine::Wait(2.0f);
  ExitLevel(false, false);
}

void LevelManager::Win() {
  if (!leveling) return;
  leveling = false;
  ending_ = StartCoroutine(WinRoutine());
}

engine::Routine LevelManager::WinRoutine() {
  HideSlowMotion();
  SetShipShot(false);
  levelSettle = SettleType::Win;
  co_await engine::NextFrame();
  ExitLevel(true, false);
}

void LevelManager::ExitLevel(bool p_win, bool jump) {
  engine::Tween::KillAll();
  DetachShipFromRig();
  levelSettle = p_win ? SettleType::Win : SettleType::Fail;
  ReportOutcome(p_win, jump);
  HideSlowMotion();
  leveling = false;
  hitState_ = false;
  StopLevelRoutines();
  ClearLevel();
  event_level_left.SendEvent(int32_t{jump ? 1 : 0});
  if (jump) {
    PutShipAtStart();
    return;
  }
  GameDataManager& data = GameDataManager::Required();
  if (p_win) {
    data.gameData.UNLOCK_LEVEL_COUNT += 1;
  } else {
    PutShipAtStart();
  }
  data.gameData.SetBOX_COUNT(data.gameData.BOX_COUNT() + _get_box_count);
  event_result.SendEvent();
  data.SaveAtFrameEnd();
}

void LevelManager::DetachShipFromRig() {
  if (Player* ship = Ship()) ship->GetTransform().SetParent(nullptr, true);
  StopShipMover();
  CameraCtrl::Required().ResetPosition();
}

// A level left through the home button is not reported.
void LevelManager::ReportOutcome(bool p_win, bool jump) {
  AnalyticsManager* const analytics = AnalyticsManager::Instance();
  if (analytics == nullptr) return;
  if (p_win) {
    analytics->FinishLevel(_levelConfig.id);
  } else if (!jump) {
    analytics->FailLevel(_levelConfig.id);
  }
}

void LevelManager::StopLevelRoutines() {
  StopAllCoroutines();
  CancelInvoke("ReviveView");
  endCheck_ = 0;
  wave_ = 0;
  ending_ = 0;
  _createEnemying = false;
}

void LevelManager::ClearLevel() {
  EnemyManager::Required().ClearAllEnemy();
  PropManager::Required().ClearAllProp();
  Player* const ship = Ship();
  if (ship != nullptr) {
    ship->EndReviveEffect();
    ship->CancelPendingEffects();
    ship->ClearWarningEnemys();
  }
  PlayerManager::Required().SetShot(false);
  if (ship != nullptr && ship->wuAnimation) ship->wuAnimation->SetActive(false);
  if (Level* scene = levelCache.Get()) engine::Engine::Current().GetScene().Destroy(scene->GetGameObject());
  levelCache = nullptr;
}

void LevelManager::AddGold(const BigInteger& p_count) {
  _get_gold_count += p_count;
  event_get_gold_count.SendEvent();
}

void LevelManager::AddBox() {
  _get_box_count += 1;
  event_get_box_count.SendEvent();
}

}  // namespace game
