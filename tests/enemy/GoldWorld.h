// A headless world for flying coins: the root's services, the bullet services, a camera looking
// down on the field, the gold launcher and the two gold counters on the canvas.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/core/AudioManager.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/GoldAnimation.h"
#include "game/enemy/GoldPool.h"
#include "game/level/LevelManager.h"
#include "game/player/BulletPool.h"
#include "game/player/BulletUpdater.h"
#include "game/player/ShotTimer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game::gold_test {

// Where the screens will put the counters, in canvas pixels.
inline constexpr engine::Vector3 kGameCounter{150, 1800, 0};
inline constexpr engine::Vector3 kMainCounter{540, 1700, 0};
// The middle of a canvas 1080 wide and 1920 high. Y counts up from the bottom edge, so the game
// counter at 1800 sits 120 below the top.
inline constexpr engine::Vector3 kViewCenter{540, 960, 0};

// Tests launch coins through gold, follow them with CoinsInFlight() and read the credit from level
// or data. The members are public because test tables reach the counters through member pointers
// and lambdas that are given the fixture.
class GoldWorld : public ::testing::Test {
 public:
  // Without a folder the engine gets none; tests that read the save file pass one, which has to
  // outlive the fixture.
  explicit GoldWorld(std::optional<std::filesystem::path> dataFolder = std::nullopt)
      : engine_(engine::EngineOptions{.dataFolder = std::move(dataFolder)}) {
    engine::AudioClip money;
    money.length = 10.0f;  // long enough to be seen playing
    engine::Resources::RegisterClip("Audio/Sound_money", money);
    GoldAnimation::RegisterTemplates();
    engine::GameObject& root = Scene().CreateObject("God");
    audio = root.AddComponent<AudioManager>();
    data = root.AddComponent<GameDataManager>();
    level = root.AddComponent<LevelManager>();
    engine::GameObject& services = Scene().CreateObject("BulletServices");
    services.AddComponent<BulletPool>();
    updater = services.AddComponent<BulletUpdater>();
    services.AddComponent<ShotTimer>();
    engine::GameObject& camera = Scene().CreateObject("Main Camera");
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    camera.AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);

    gameCounter = &Counter("GameGold", kGameCounter, GoldPoolView::GameView);
    mainCounter = &Counter("MainGold", kMainCounter, GoldPoolView::MainView);
    engine::GameObject& center = Scene().CreateObject("view_center");
    center.GetTransform().SetPosition(kViewCenter);
    // Needs the templates registered above. The targets are assigned before the first frame is
    // stepped, so the launcher never runs a frame without them.
    gold = engine::Resources::Instantiate(GoldAnimation::kLauncherTemplate)->GetComponent<GoldAnimation>();
    gold->target_game = &gameCounter->GetGameObject();
    gold->target_view = &mainCounter->GetGameObject();
    gold->view_center = &center;
    // Done here so that a test body can already use a counter's Position(), for instance to put a
    // coin right on it.
    StepFrame();  // the catchers take their places
  }

  engine::Scene& Scene() { return engine_.GetScene(); }
  engine::Transform& Icon(const GoldPool& counter) { return counter.goldIcon->GetTransform(); }
  // Counts bullets, which in this world are coins only; a coin object built by hand without a
  // bullet is not included.
  int CoinsInFlight() const { return updater->BulletCount(); }
  void RunSeconds(double seconds) { engine_.RunSeconds(seconds); }
  void StepFrame() { engine_.StepFrame(); }
  // A missing list counts as zero. The ten-second clip outlasts the five seconds a test waits for
  // landings, so sounds of early coins are still counted.
  size_t MoneySounds() const {
    const AudioManager::SoundList* playing = audio->PlayingList("Sound_money");
    return playing != nullptr ? playing->size() : 0;
  }

  // Owns the scene that the pointers below lead into; a pointer is dead once a test destroys its
  // object.
  engine::Engine engine_;
  AudioManager* audio = nullptr;
  GameDataManager* data = nullptr;
  LevelManager* level = nullptr;
  BulletUpdater* updater = nullptr;
  GoldPool* gameCounter = nullptr;
  GoldPool* mainCounter = nullptr;
  GoldAnimation* gold = nullptr;

 private:
  // A catcher that places itself on its counter's widget, with the icon that pulses.
  GoldPool& Counter(const std::string& name, engine::Vector3 at, GoldPoolView view) {
    engine::GameObject& widget = Scene().CreateObject(name + "Widget");
    widget.GetTransform().SetPosition(at);
    engine::GameObject& icon = Scene().CreateObject(name + "Icon", &widget);
    engine::GameObject& catcher = Scene().CreateObject(name);
    engine::CircleCollider2D& body = *catcher.AddComponent<engine::CircleCollider2D>();
    // The counters are about 402 apart, and two radii of 60 leave a wide gap, so a small coin
    // cannot touch both catchers at once.
    body.SetRadius(60.0f);
    body.SetTrigger(true);
    GoldPool& pool = *catcher.AddComponent<GoldPool>();
    pool.type = view;
    // The catcher is given no position here: it takes the widget's on its first frame, so this
    // must be set before then.
    pool.gold_pos = &widget;
    pool.goldIcon = &icon;
    return pool;
  }
};

}  // namespace game::gold_test
