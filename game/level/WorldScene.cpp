// Building the world: managers, tables, ship, camera rig, bullet services and the gold launcher.
#include "game/level/WorldScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/core/GameArt.h"
#include "game/core/GameEffects.h"
#include "game/core/GameSounds.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/BossTemplates.h"
#include "game/enemy/EnemyManager.h"
#include "game/enemy/EnemyTemplates.h"
#include "game/enemy/GoldAnimation.h"
#include "game/enemy/GoldPool.h"
#include "game/level/BgManager.h"
#include "game/level/CameraCtrl.h"
#include "game/level/EnemyDeathRewards.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelPrefabs.h"
#include "game/player/BulletPool.h"
#include "game/player/BulletUpdater.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerTemplates.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/PropManager.h"
#include "game/player/ShotTimer.h"
#include "game/player/WuQiTemplates.h"

#include <string>

namespace game {

namespace {

// Where the screens show the gold counters, in canvas pixels.
constexpr engine::Vector3 kGameCounter{150.0f, 1800.0f, 0.0f};
constexpr engine::Vector3 kMainCounter{540.0f, 1700.0f, 0.0f};
constexpr engine::Vector3 kViewCenter{540.0f, 960.0f, 0.0f};
constexpr float kCatcherRadius = 60.0f;

engine::Scene& CurrentScene() { return engine::Engine::Current().GetScene(); }

// A catcher on its counter's widget, with the icon that pulses on each catch.
engine::GameObject& GoldCounter(engine::GameObject& canvas, const std::string& name, engine::Vector3 at,
                                GoldPoolView view) {
  engine::GameObject& widget = CurrentScene().CreateObject(name + "Widget", &canvas);
  widget.GetTransform().SetPosition(at);
  engine::GameObject& icon = CurrentScene().CreateObject(name + "Icon", &widget);
  engine::GameObject& catcher = CurrentScene().CreateObject(name);
  engine::CircleCollider2D& body = *catcher.AddComponent<engine::CircleCollider2D>();
  body.SetRadius(kCatcherRadius);
  body.SetTrigger(true);
  GoldPool& pool = *catcher.AddComponent<GoldPool>();
  pool.type = view;
  pool.gold_pos = &widget;
  pool.goldIcon = &icon;
  return widget;
}

}  // namespace

void WorldScene::RegisterResources() {
  GameSounds::RegisterAll();
  GameEffects::RegisterAll();
  GameArt::RegisterAll();
  GoldAnimation::RegisterTemplates();
  EnemyTemplates::RegisterAll();
  BossTemplates::RegisterAll();
  PlayerTemplates::RegisterAll();
  WuQiTemplates::RegisterAll();
  LevelPrefabs::RegisterAll();
  BgManager::RegisterTemplates();
}

ConfigLoadResult WorldScene::Start(engine::GameObject& root) {
  AddManagers(root);
  ConfigLoadResult tables = ConfigLoadManager::LoadLocalConfig();
  if (!tables.ok) return tables;
  AudioManager::Required().PlayBG("bgmusic");
  BuildShip();
  return tables;
}

// Each manager registers itself inside the add; the save data therefore exists after the audio,
// effect, power-up, enemy and player managers and before the level manager. The death rewards, which
// listen to the enemy manager, come just before the level manager.
void WorldScene::AddManagers(engine::GameObject& root) {
  root.AddComponent<AudioManager>();
  root.AddComponent<EffectManager>();
  root.AddComponent<PropManager>();
  root.AddComponent<EnemyManager>();
  root.AddComponent<PlayerManager>();
  root.AddComponent<GameDataManager>();
  root.AddComponent<EnemyDeathRewards>();
  root.AddComponent<LevelManager>();
}

// The player's ship stands on the main screen with its equipped weapon from the start.
void WorldScene::BuildShip() {
  PlayerManager& players = PlayerManager::Required();
  Player* const ship = players.Create(PlayerType::Player1, PlayerUIAnimation::POSITION_PLAYER_Normal);
  if (ship == nullptr) {
    engine::Log::Error("the ship template \"{}{}\" is missing", PlayerManager::_playerPath,
                       PlayerManager::TemplateName(PlayerType::Player1));
    return;
  }
  players.RefreshWuQi();
  if (ship->uiAnimation) ship->uiAnimation->SetAnimation(PlayerUIAnimationType::normal);
}

void WorldScene::BuildRigAndBullets() {
  CameraCtrl::CreateRig();
  engine::GameObject& services = CurrentScene().CreateObject("BulletServices");
  services.AddComponent<BulletPool>();
  services.AddComponent<BulletUpdater>();
  services.AddComponent<ShotTimer>();
}

void WorldScene::BuildGoldLauncher(engine::GameObject& canvas) {
  engine::GameObject& gameCounter = GoldCounter(canvas, "GameGold", kGameCounter, GoldPoolView::GameView);
  engine::GameObject& mainCounter = GoldCounter(canvas, "MainGold", kMainCounter, GoldPoolView::MainView);
  engine::GameObject& center = CurrentScene().CreateObject("view_center", &canvas);
  center.GetTransform().SetPosition(kViewCenter);
  engine::GameObject* const launcher = engine::Resources::Instantiate(GoldAnimation::kLauncherTemplate);
  if (launcher == nullptr) return;
  GoldAnimation& gold = *launcher->GetComponent<GoldAnimation>();
  gold.target_game = &gameCounter;
  gold.target_view = &mainCounter;
  gold.view_center = &center;
}

}  // namespace game
