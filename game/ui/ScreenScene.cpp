// Assembles the scene after the root in the order the screens expect.
#include "game/ui/ScreenScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/level/WorldScene.h"
#include "game/platform/AdManager.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/GameSdksManager.h"
#include "game/platform/Rank_grade_shareMgr.h"
#include "game/ui/StringEnable.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_share.h"

namespace game {

// Prepares and assembles the scene in two steps. RegisterResources belongs before Build, because
// the screens' layouts may use the stringId attribute it registers. Build then makes the platform
// services, the world's rig, the canvas and the screens, and hands back the screen manager's check
// of the required layouts.
void ScreenScene::RegisterResources() {
  StringEnable::RegisterLayoutAttribute();
  WorldScene::RegisterResources();
}

std::string ScreenScene::Build() {
  engine::Scene& scene = engine::Engine::Current().GetScene();
  scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  scene.CreateObject(std::string(GameSdksManager::kObjectName)).AddComponent<GameSdksManager>();
  scene.CreateObject("Rank_grade_shareMgr").AddComponent<Rank_grade_shareMgr>()->event_link_copied =
      View_share::PromptLinkCopied;
  scene.CreateObject(std::string(AdManager::kObjectName)).AddComponent<AdManager>();
  WorldScene::BuildRigAndBullets();
  // The canvas comes before the gold launcher and the screens, as both are built on it.
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  WorldScene::BuildGoldLauncher(canvas);
  // Only a required layout is reported; another screen's broken layout leaves the result empty.
  return UIMananger::CreateScreens(canvas).BrokenRequiredLayout();
}

}  // namespace game
