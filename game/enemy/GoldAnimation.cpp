// Coin launches, main-screen crediting, and the coin and launcher templates.
#include "game/enemy/GoldAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataManager.h"
#include "game/level/LevelManager.h"
#include "game/player/NwayHomingShot.h"
#include "game/player/PatternBullet.h"
#include "game/player/ShotCtrl.h"

namespace game {
namespace {

constexpr int32_t kGoldLevelType = 1;
constexpr int32_t kMainViewCoins = 10;
constexpr float kMainViewSpread = 36.0f;
constexpr float kMainViewHomingDelay = 0.15f;
constexpr float kGameHomingDelay = 0.02f;
// Canvas pixels per second, and degrees per second: the turning radius (85 pixels) stays below
// the catch distance of a coin and a counter, so a circling coin still lands.
constexpr float kCoinSpeed = 1600.0f;
// Turning radius is speed over turning rate in radians: 1080 degrees is about 18.85 radians, and
// 1600 / 18.85 gives the 85 pixels. Raising the speed or lowering this rate widens the circle.
constexpr float kCoinHoming = 1080.0f;
constexpr float kCoinRadius = 40.0f;
// A coin whose counter went away (the screen changed) is dropped after this long.
constexpr float kCoinLifetime = 4.0f;
constexpr std::string_view kCoinSprite = "Image/jinbi";

bool InGoldLevel() { return LevelManager::Required().levelConfig().type == kGoldLevelType; }

// The canvas point under a world position, through the main camera.
engine::Vector2 CanvasPointOfWorld(engine::Vector3 world) {
  if (const engine::Camera* camera = engine::Camera::Main()) return camera->WorldToCanvasPoint(world);
  engine::Log::Warning("no camera: coins from ({}, {}, {}) start at the middle of the screen", world.x, world.y,
                       world.z);
  return {engine::Canvas::kReferenceWidth / 2.0f, engine::Canvas::kReferenceHeight / 2.0f};
}

void BuildCoin(engine::GameObject& coin) {
  coin.AddComponent<PatternBullet>();
  engine::CircleCollider2D& body = *coin.AddComponent<engine::CircleCollider2D>();
  body.SetRadius(kCoinRadius);
  body.SetTrigger(true);
  engine::SpriteRenderer& look = *coin.AddComponent<engine::SpriteRenderer>();
  look.SetOnCanvas(true);
  // The sprite is optional: without the image a coin still flies and collides, but has no picture
  // set.
  if (engine::Resources::Exists(kCoinSprite)) look.SetSprite(engine::Resources::FindSprite(kCoinSprite));
}

// A controller that only fires when asked, on the canvas, with its one N-way homing shot.
NwayHomingShot& BuildCoinShot(engine::GameObject& launcher, std::string name, engine::Ref<ShotCtrl>& controller) {
  // The holder is a child of the launcher, so moving the launcher moves the point its coins start
  // from.
  engine::GameObject& holder = launcher.GetScene().CreateObject(std::move(name), &launcher);
  ShotCtrl& ctrl = *holder.AddComponent<ShotCtrl>();
  ctrl.m_axisMove = AXIS::X_AND_Y;
  ctrl.m_startOnAwake = false;
  ctrl.m_loop = false;
  NwayHomingShot& coins = *holder.AddComponent<NwayHomingShot>();
  coins.m_bulletPrefab = std::string(GoldAnimation::kCoinTemplate);
  coins.m_bulletSpeed = kCoinSpeed;
  coins.m_homingAngleSpeed = kCoinHoming;
  coins.m_centerAngle = 0.0f;
  coins.m_setTargetFromTag = false;
  coins.m_useAutoRelease = true;
  coins.m_autoReleaseTime = kCoinLifetime;
  ctrl.m_shotList.push_back({&coins, 0.0f});
  // The controller goes out through the reference parameter and the shot through the return value,
  // because Launch needs both.
  controller = &ctrl;
  return coins;
}

}  // namespace

void GoldAnimation::Awake() { RegisterInstance(this); }

void GoldAnimation::OnDestroy() {
  // A payout whose coins have not landed yet is credited here, so leaving the screen early does
  // not lose it.
  CreditMainGold();
  UnregisterInstance(this);
}

// A gold level doubles the gold and spreads it over more coins: 100 gold becomes 5 coins of 40
// there, and 2 coins of 50 elsewhere.
void GoldAnimation::CreateGold(engine::Vector3 p_pos, const BigInteger& p_gold) {
  if (InGoldLevel()) {
    CreateGold(p_pos, 5, p_gold * 2);
  } else {
    CreateGold(p_pos, 2, p_gold);
  }
}

void GoldAnimation::CreateGold(engine::Vector3 p_pos, int32_t p_count, const BigInteger& p_gold) {
  // This also keeps a zero count away from the division below.
  if (p_count <= 0) {
    engine::Log::Warning("no coins for {} gold: the coin count is {}", p_gold.ToString(), p_count);
    return;
  }
  // Holds the value of one coin, not of the burst, and is overwritten by the next burst.
  gameGoldCount = p_gold / p_count;
  MoveTo(CanvasPointOfWorld(p_pos));
  const float spread = static_cast<float>(engine::Random::Range(100, 200));
  Launch(shotCtrl_gaming.Get(), shot_gaming.Get(), target_game, p_count, spread, kGameHomingDelay, gameGoldCount);
}

void GoldAnimation::CreatedGold_MainView(const BigInteger& p_gold) {
  // Added before the launch, so payouts that overlap sum up, and the gold stays pending even if no
  // coin can be launched.
  mainGoldCount += p_gold;
  // Without a centre object the launcher stays where it last was.
  if (const engine::GameObject* center = view_center.Get()) MoveTo(CanvasPoint(*center));
  // Main-screen coins carry nothing: the first to land credits the whole payout.
  Launch(shotCtrl.Get(), shot.Get(), target_view, kMainViewCoins, kMainViewSpread, kMainViewHomingDelay, 0);
}

void GoldAnimation::CreditMainGold() {
  // The first call empties the sum, so calls for the remaining coins of a payout end here without
  // another save.
  if (mainGoldCount.IsZero()) return;
  GameDataManager& data = GameDataManager::Required();
  data.gameData.SetGOLD_COUNT(data.gameData.GOLD_COUNT() + mainGoldCount);
  data.Save();
  mainGoldCount = 0;
}

void GoldAnimation::Launch(ShotCtrl* controller, NwayHomingShot* coins, const engine::Ref<engine::GameObject>& target,
                           int32_t count, float spread, float homingDelay, const BigInteger& coinValue) {
  if (controller == nullptr || coins == nullptr) {
    engine::Log::Warning("gold launcher '{}' has no coin controller or shot: {} coins not launched",
                         GetGameObject().Name(), count);
    return;
  }
  coins->m_bulletNum = count;
  coins->m_wayNum = count;
  coins->m_betweenAngle = spread;
  coins->m_homingBeginDelayTime = homingDelay;
  coins->m_targetTransform = target;
  // The lambda keeps its own copy of the value, so a later burst that changes gameGoldCount does
  // not alter this one. A coin that already has a GoldCoin gets its value overwritten instead of a
  // second component.
  coins->m_bulletFiredCallbackEvents.Set(
      [coinValue](PatternBullet& coin) { coin.GetGameObject().GetOrAddComponent<GoldCoin>()->value = coinValue; });
  coins->m_shotCtrl = controller;
  // Fires at once, so the count, angle, target and callback must all be set before it.
  coins->Shot();
}

// The launcher's position is in canvas pixels, not world units; world points go through
// CanvasPointOfWorld first.
void GoldAnimation::MoveTo(engine::Vector2 canvasPoint) {
  GetTransform().SetPosition({canvasPoint.x, canvasPoint.y, 0.0f});
}

engine::Vector2 GoldAnimation::CanvasPoint(const engine::GameObject& object) {
  if (object.GetComponent<engine::RectTransform>() != nullptr) {
    // Uses the middle of the placed rectangle: corners (100, 200) and (300, 260) give (200, 230).
    // An object without a RectTransform has its position read as canvas pixels directly.
    const engine::Rect rect = engine::RectTransform::PlacementOf(object).rect;
    return (rect.min + rect.max) * 0.5f;
  }
  const engine::Vector3 position = object.GetTransform().Position();
  return {position.x, position.y};
}

void GoldAnimation::RegisterTemplates() {
  engine::Resources::RegisterTemplate(std::string(kCoinTemplate), BuildCoin);
  engine::Resources::RegisterTemplate(std::string(kLauncherTemplate), [](engine::GameObject& launcher) {
    GoldAnimation& gold = *launcher.AddComponent<GoldAnimation>();
    // Two separate controller and shot pairs, so that main-screen and in-level bursts do not
    // overwrite each other's settings.
    gold.shot = &BuildCoinShot(launcher, "shot", gold.shotCtrl);
    gold.shot_gaming = &BuildCoinShot(launcher, "shot_gaming", gold.shotCtrl_gaming);
  });
}

}  // namespace game
