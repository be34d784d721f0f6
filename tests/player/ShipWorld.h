// A headless world for the ship: the root's managers, the camera rig with its ground,
// the player's ship in the menu, hand-written tables and an empty level field, and helpers to touch
// the screen, put blocks and things on the field and step time.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameValues.h"
#include "game/core/EffectManager.h"
#include "game/core/GameEffects.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"
#include "game/enemy/EnemyTemplates.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/CameraCtrl.h"
#include "game/level/LevelManager.h"
#include "game/level/Path_Camera.h"
#include "game/level/WorldScene.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerTemplates.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/PropManager.h"
#include "tests/engine/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace game::ship_test {

// Ship levels of the table: attack 1000 at level 1, 10 at level 2; both saw at 2 ticks a second.
inline constexpr int kAttack = 1000;
inline constexpr int kSmallAttackLevel = 2;
// Level rows: the first level, an ordinary one and a gold one, all on an empty field without blocks.
inline constexpr int kFirstLevel = 1;
inline constexpr int kNormalLevel = 4;
inline constexpr int kGoldLevel = 5;

class ShipWorld : public ::testing::Test {
 public:
  ShipWorld() {
    WriteAssets();
    for (const bool loaded :
         {ConfigLoadManager::playerConfig().LoadData(), ConfigLoadManager::levelConfig().LoadData(),
          ConfigLoadManager::armsConfigM().LoadData(), ConfigLoadManager::limitConfigM().LoadData()}) {
      EXPECT_TRUE(loaded);
    }
    GameEffects::RegisterAll();
    EnemyTemplates::RegisterAll();
    PlayerTemplates::RegisterAll();
    for (const char* gear : {"Image/B_gear", "Image/R_gear", "Image/G_gear", "Image/O_gear"}) {
      engine::Resources::RegisterSprite(gear, engine::Sprite{});
    }

    engine::GameObject& root = Scene().CreateObject("World");
    root.AddComponent<GameValues>();
    WorldScene::AddManagers(root);
    props = PropManager::Instance();
    enemies = EnemyManager::Instance();
    players = PlayerManager::Instance();
    data = GameDataManager::Instance();
    level = LevelManager::Instance();
    data->gameData.teach.assign(data->gameData.teach.size(), 1);  // no tutorial page stops the clock
    rig = &CameraCtrl::CreateRig();
    GoldAnimation::RegisterTemplates();
    engine::GameObject& canvas = Scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    WorldScene::BuildGoldLauncher(canvas);
    ship = players->Create(PlayerType::Player1, PlayerUIAnimation::POSITION_PLAYER_Normal);
    StepFrame();
  }

  engine::Scene& Scene() { return engine_.GetScene(); }
  void StepFrame() { engine_.StepFrame(); }
  void RunSeconds(double seconds) { engine_.RunSeconds(seconds); }
  // Game seconds since the start of the world.
  double Now() const { return engine::Time::GameTime(); }
  // Steps until the game clock reaches `seconds` since the world began.
  void RunUntil(double seconds) {
    while (Now() < seconds) StepFrame();
  }

  // Enters a level of the table, as the main screen's start does.
  void Play(int p_level) {
    level->EnterLevel(p_level);
    StepFrame();
  }
  engine::Vector3 ShipAt() const { return ship->GetTransform().Position(); }

  // A block that stands still: no direction of its own.
  Enemy& Block(engine::Vector3 at, const BigInteger& hp, EnemyType type = EnemyType::Enemy01) {
    Enemy* block = enemies->Create(type, at, 1, hp, engine::Vector3::Zero());
    EXPECT_NE(block, nullptr);
    return *block;
  }
  // A trigger on the field under a name the contact rules read.
  engine::GameObject& Thing(std::string name, engine::Vector3 at) {
    engine::GameObject& thing = Scene().CreateObject(std::move(name));
    thing.GetTransform().SetPosition(at);
    engine::SphereCollider& sphere = *thing.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.5f);
    sphere.SetTrigger(true);
    return thing;
  }

  // The finger, at field points counted from the middle of the screen.
  void Press(float x, float z) {
    engine::Input::Press(Pixels(x, z));
    StepFrame();
  }
  void Drag(float x, float z) {
    engine::Input::Move(Pixels(x, z));
    StepFrame();
  }
  void Lift() {
    engine::Input::Release(engine::Input::PointerPosition());
    StepFrame();
  }

  void WriteTable(std::string_view table, std::string_view rows) const {
    assets_.Write(std::string("Config/") + std::string(table) + ".xml",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>" + std::string(rows) + "</root>");
  }
  // Level lv of the weapon table: strength 1<k><lv>, firepower 2<k><lv>, their prices 3<k><lv> and 4<k><lv>.
  static std::string ArmsRow(int lv) {
    std::string row = "<armsConfig id=\"" + std::to_string(lv) + "\"";
    for (int k = 0; k < 10; ++k) {
      const std::string tail = std::to_string(k) + std::to_string(lv);
      row += " strength" + std::to_string(k) + "=\"1" + tail + "\" strength_expend" + std::to_string(k) + "=\"3" +
             tail + "\"";
      if (k == 7) continue;
      row += " firepower" + std::to_string(k) + "=\"2" + tail + "\" firepower_expend" + std::to_string(k) + "=\"4" +
             tail + "\"";
    }
    return row + " />";
  }

  engine::Engine engine_;
  engine::TempAssetRoot assets_;
  PropManager* props = nullptr;
  EnemyManager* enemies = nullptr;
  PlayerManager* players = nullptr;
  GameDataManager* data = nullptr;
  LevelManager* level = nullptr;
  CameraCtrl* rig = nullptr;
  Player* ship = nullptr;

 private:
  engine::Vector2 Pixels(float x, float z) const {
    const engine::Vector3 middle = rig->GetTransform().Position();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    return {((x - middle.x) / CameraCtrl::kViewWidth + 0.5f) * width,
            ((z - middle.z) / CameraCtrl::kViewHeight + 0.5f) * height};
  }

  void WriteAssets() const {
    WriteTable("PlayerConfig",
               R"(<PlayerConfig id="1" shotSpeed="2" bulletCount="1" shotPrice="40" atk="1000" atkPrice="30" />
                  <PlayerConfig id="2" shotSpeed="2" bulletCount="1" shotPrice="40" atk="10" atkPrice="30" />)");
    std::string levels;
    for (const auto& [id, type] : {std::pair{kFirstLevel, 0}, std::pair{kNormalLevel, 0}, std::pair{kGoldLevel, 1}}) {
      levels += "<LevelConfig id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(type) +
                "\" map_id=\"field\" blood_low=\"1\" blood_high=\"1\" foeid=\"1\" bossid=\"0\" blood_total=\"0\" "
                "Number=\"1\" Probability=\"0\" />";
    }
    WriteTable("LevelConfig", levels);
    WriteTable("armsConfig", ArmsRow(1) + ArmsRow(2));
    std::string limits;
    for (int type = 0; type < 10; ++type) {
      limits += "<limitConfig id=\"" + std::to_string(type) +
                "\" drop_probability=\"10\" arealv_highest=\"5\" frequency_highest=\"5\" strength_highest=\"40\" "
                "firepower_highest=\"300\" />";
    }
    WriteTable("limitConfig", limits);
    assets_.Write("LevelData/field.xml", R"(<root><scene sceneName="field" length="24" height="1" /></root>)");
  }
};

}  // namespace game::ship_test
