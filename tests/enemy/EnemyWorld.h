// Headless worlds for the enemy blocks: a small one with only the managers the blocks talk to, and
// the world as start-up builds it with a level entered, for what needs the level's attack and gold tables.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"
#include "game/enemy/EnemyTemplates.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/LevelManager.h"
#include "game/level/Path_Camera.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerTemplates.h"
#include "game/player/PropManager.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/level/LevelWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace game::enemy_test {

// An object whose only part is a trigger sphere of the given name, to touch blocks with; by default
// far from everything, so that only direct calls reach blocks.
inline engine::SphereCollider& Toucher(engine::Scene& scene, std::string name,
                                       engine::Vector3 at = {40.0f, 0.0f, 40.0f}) {
  engine::GameObject& object = scene.CreateObject(std::move(name));
  object.GetTransform().SetPosition(at);
  auto* sphere = object.AddComponent<engine::SphereCollider>();
  sphere->SetTrigger(true);
  return *sphere;
}

// A normal level in play, with the managers a block calls and the gold launcher; no camera path, no
// ship unless asked for.
class EnemyWorld : public ::testing::Test {
 public:
  EnemyWorld() {
    EnemyTemplates::RegisterAll();
    GoldAnimation::RegisterTemplates();
    engine::GameObject& root = Scene().CreateObject("World");
    GameValues& values = *root.AddComponent<GameValues>();
    // The borders of the default field (z in the second component), as a level's borders set them.
    values.MIN_WORLD = {-6.75f, -12.0f};
    values.MAX_WORLD = {6.75f, 12.0f, 0.0f};
    WorldScene::AddManagers(root);
    data = GameDataManager::Instance();
    props = PropManager::Instance();
    enemies = EnemyManager::Instance();
    players = PlayerManager::Instance();
    level = LevelManager::Instance();
    engine::GameObject& canvas = Scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    WorldScene::BuildGoldLauncher(canvas);
    LevelConfig row;
    row.id = 6;
    level->SetlevelConfig(row);
    level->leveling = true;
  }

  engine::Scene& Scene() { return engine_.GetScene(); }
  Enemy& Spawn(EnemyType type = EnemyType::Enemy01, engine::Vector3 at = {}, int32_t bigLv = 1,
               const BigInteger& hp = BigInteger(100), engine::Vector3 direction = {0.0f, 0.0f, -1.0f}) {
    Enemy* block = enemies->Create(type, at, bigLv, hp, direction);
    EXPECT_NE(block, nullptr);
    return *block;
  }
  Player& Ship(engine::Vector3 at = {0.0f, 0.0f, -8.0f}) {
    PlayerTemplates::RegisterAll();
    Player* ship = players->Create(PlayerType::Player1, at);
    EXPECT_NE(ship, nullptr);
    return *ship;
  }
  void StepFrame() { engine_.StepFrame(); }
  void RunSeconds(double seconds) { engine_.RunSeconds(seconds); }

  engine::Engine engine_;
  GameDataManager* data = nullptr;
  PropManager* props = nullptr;
  EnemyManager* enemies = nullptr;
  PlayerManager* players = nullptr;
  LevelManager* level = nullptr;
};

// The world as start-up builds it, with a level entered past the tutorial levels, so that the ship's
// attack and the gold per block come from the shipped tables.
class EnemyLevelWorld : public ::testing::Test {
 public:
  static constexpr int32_t kLevel = 6;

  EnemyLevelWorld() : engine_(engine::EngineOptions{.dataFolder = data_.Path()}) {
    level_test::BuildWorld();
    level = LevelManager::Instance();
    enemies = EnemyManager::Instance();
    engine_.StepFrame();
  }

  GameData& Data() { return GameDataManager::Instance()->gameData; }
  void Enter() {
    level->EnterLevel(kLevel);
    engine_.RunSeconds(0.3);  // the camera path has taken the rig to its first stop
  }
  engine::Scene& Scene() { return engine_.GetScene(); }
  // A block well above the ship, where nothing touches it.
  Enemy& Spawn(const BigInteger& hp, EnemyType type = EnemyType::Enemy01) {
    const engine::Vector3 at = Path_Camera::MIN_WORLD_REALTIME() + engine::Vector3{3.0f, 0.0f, 20.0f};
    Enemy* block = enemies->Create(type, at, 1, hp, {0.0f, 0.0f, 0.0f});
    EXPECT_NE(block, nullptr);
    return *block;
  }
  void RunSeconds(double seconds) { engine_.RunSeconds(seconds); }

  engine::TempFolder data_;
  engine::Engine engine_;
  LevelManager* level = nullptr;
  EnemyManager* enemies = nullptr;
};

}  // namespace game::enemy_test
