// The game's world in a headless engine as start-up builds it, without the root and the screens:
// shipped tables, templates and scene files, a save in a fresh data folder, the camera rig, bullet
// services and gold launcher, and helpers to play a level as a story. Worlds of higher layers (the
// screens, the whole game) build more with the same helpers.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameValues.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"
#include "game/level/Level.h"
#include "game/level/LevelLight.h"
#include "game/level/LevelManager.h"
#include "game/level/WorldScene.h"
#include "game/platform/AnalyticsManager.h"
#include "game/player/PlayerManager.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace game::level_test {

// The world: the game-wide values and the managers on one root, the ship, and around them the
// analytics file the level reports to, the rig, the bullet services and the gold launcher.
inline void BuildWorld() {
  WorldScene::RegisterResources();
  engine::Scene& scene = engine::Engine::Current().GetScene();
  engine::GameObject& root = scene.CreateObject("World");
  root.AddComponent<GameValues>();
  EXPECT_TRUE(WorldScene::Start(root).ok);
  scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  WorldScene::BuildRigAndBullets();
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  WorldScene::BuildGoldLauncher(canvas);
}

class LevelWorld : public ::testing::Test {
 public:
  LevelWorld() : LevelWorld(&BuildWorld) {}
  // `build` makes the scene in the fresh engine: the world, or a higher layer's scene around it.
  explicit LevelWorld(void (*build)()) : engine_(engine::EngineOptions{.dataFolder = data_.Path()}) {
    build();
    values = GameValues::Instance();
    level = LevelManager::Instance();
    enemies = EnemyManager::Instance();
    // The tutorial pages stop the clock; the stories that want one ask for it.
    std::fill(Data().teach.begin(), Data().teach.end(), 1);
    engine_.StepFrame();
  }

  GameData& Data() { return GameDataManager::Instance()->gameData; }
  std::filesystem::path SaveFile() const { return data_.Path() / GameDataManager::dataFileName; }

  // As the main screen's start area does it (the screens' worlds show the in-game screen first).
  void Enter(int32_t p_lv) { level->EnterLevel(p_lv); }
  void Step(double seconds) { engine_.RunSeconds(seconds); }
  // Steps until `done` holds or `seconds` of game time have gone; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = engine::Time::RealTime() + seconds;
    while (!done()) {
      if (engine::Time::RealTime() > end) return false;
      engine_.StepFrame();
    }
    return true;
  }
  // The level field of the analytics lines of `event`, as `"level":"levelN"`.
  std::vector<std::string> AnalyticsLines(const std::string& event) const {
    std::ifstream file(data_.Path() / AnalyticsManager::kFileName);
    std::vector<std::string> found;
    for (std::string line; std::getline(file, line);) {
      if (line.find("\"event\":\"" + event + "\"") == std::string::npos) continue;
      const size_t at = line.find("\"level\"");
      found.push_back(at != std::string::npos ? line.substr(at, line.size() - at - 1) : line);
    }
    return found;
  }
  std::vector<Enemy*> Blocks() const {
    std::vector<Enemy*> blocks;
    for (const engine::Ref<Enemy>& e : enemies->_enemysCache) {
      if (e) blocks.push_back(e.Get());
    }
    return blocks;
  }
  // Grinds every block in play down at once, splits included, until the field is clear.
  void KillEverything() {
    for (int round = 0; round < 64 && enemies->activeEnemyCount() > 0; ++round) {
      for (Enemy* block : Blocks()) {
        if (block->hp() > BigInteger(0)) block->Hurt(block->hp(), false);
      }
    }
  }
  // Destroys each block as it appears until the exit door opens.
  bool GrindUntilTheDoorOpens() {
    return RunUntil(
        [this] {
          KillEverything();
          return LevelLight::Instance() != nullptr && LevelLight::Instance()->opening;
        },
        120.0);
  }

  engine::TempFolder data_;
  engine::Engine engine_;
  GameValues* values = nullptr;
  LevelManager* level = nullptr;
  EnemyManager* enemies = nullptr;
};

}  // namespace game::level_test
