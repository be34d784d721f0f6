// Assembles the game's scene in the order the root and the screens expect.
#include "game/core/GameScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameArt.h"
#include "game/core/GameEffects.h"
#include "game/core/GameSounds.h"
#include "game/core/God.h"

#include <fmt/format.h>
#include "game/core/StringEnable.h"
#include "game/enemy/BossTemplates.h"
#include "game/enemy/EnemyTemplates.h"
#include "game/enemy/GoldAnimation.h"
#include "game/enemy/GoldPool.h"
#include "game/level/BgManager.h"
#include "game/level/CameraCtrl.h"
#include "game/level/LevelPrefabs.h"
#include "game/platform/AdManager.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/GameSdksManager.h"
#include "game/platform/Rank_grade_shareMgr.h"
#include "game/player/BulletPool.h"
#include "game/player/BulletUpdater.h"
#include "game/player/PlayerTemplates.h"
#include "game/player/ShotTimer.h"
#include "game/player/WuQiTemplates.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_share.h"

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

void BuildBulletServices() {
  engine::GameObject& services = CurrentScene().CreateObject("BulletServices");
  services.AddComponent<BulletPool>();
  services.AddComponent<BulletUpdater>();
  services.AddComponent<ShotTimer>();
}

void BuildGoldLauncher(engine::GameObject& canvas) {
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

}  // namespace

void GameScene::RegisterResources() {
  StringEnable::RegisterLayoutAttribute();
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

God& GameScene::Build() {
  God& god = *CurrentScene().CreateObject("God").AddComponent<God>();
  if (!god.StartupFailure().empty()) return god;
  CurrentScene().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  CurrentScene().CreateObject(std::string(GameSdksManager::kObjectName)).AddComponent<GameSdksManager>();
  CurrentScene().CreateObject("Rank_grade_shareMgr").AddComponent<Rank_grade_shareMgr>()->event_link_copied =
      View_share::PromptLinkCopied;
  CurrentScene().CreateObject(std::string(AdManager::kObjectName)).AddComponent<AdManager>();
  CameraCtrl::CreateRig();
  BuildBulletServices();
  engine::GameObject& canvas = CurrentScene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  BuildGoldLauncher(canvas);
  const std::string broken = UIMananger::CreateScreens(canvas).BrokenRequiredLayout();
  if (!broken.empty()) god.FailStartup(fmt::format("the screen layout {} cannot be built (see the log)", broken));
  return god;
}

}  // namespace game
