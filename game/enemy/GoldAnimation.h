// Gold paid out as flying coins: launched from a destroyed block (or the screen's middle on the main
// screen), they home in on a gold counter, whose catcher credits them.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/BigInteger.h"
#include "game/core/SingleInstance.h"

#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class NwayHomingShot;
class ShotCtrl;

// What one coin pays when it is caught: the share of its own launch, never a later launch's.
class GoldCoin : public engine::Component {
 public:
  BigInteger value;
};

// Coins fly on the canvas (canvas pixels, origin bottom left): the launcher, its shots and the
// counters' catchers sit there, and a block's world position is taken through the main camera.
class GoldAnimation : public engine::Behaviour, public SingleInstance<GoldAnimation> {
 public:
  static constexpr std::string_view kCoinTemplate = "Bullet/jinbi";
  static constexpr std::string_view kLauncherTemplate = "Prefab/GoldAnimation";

  engine::Ref<ShotCtrl> shotCtrl;
  engine::Ref<NwayHomingShot> shot;
  engine::Ref<ShotCtrl> shotCtrl_gaming;
  engine::Ref<NwayHomingShot> shot_gaming;
  engine::Ref<engine::GameObject> target_game;
  engine::Ref<engine::GameObject> target_view;
  engine::Ref<engine::GameObject> view_center;
  // Main-screen gold launched and not yet credited; payouts add up while coins are in flight.
  BigInteger mainGoldCount;
  // Each coin of the latest in-play launch is worth this; coins carry their own worth (GoldCoin).
  BigInteger gameGoldCount;

  void Awake() override;
  // Quitting credits what has not landed yet.
  void OnDestroy() override;

  // 2 coins for p_gold, or 5 coins for twice p_gold in a gold level.
  void CreateGold(engine::Vector3 p_pos, const BigInteger& p_gold);
  // p_count coins worth p_gold in all (integer share each; the remainder is not paid), fired at once.
  void CreateGold(engine::Vector3 p_pos, int32_t p_count, const BigInteger& p_gold);
  // Ten coins from the middle of the main screen; the first to land credits the whole payout.
  void CreatedGold_MainView(const BigInteger& p_gold);
  // Adds the payout still in flight to the saved gold and saves.
  void CreditMainGold();

  // Where an object sits on the canvas: a widget's rectangle centre, else its own position.
  static engine::Vector2 CanvasPoint(const engine::GameObject& object);
  // The coin and the launcher with its two shot controllers, as the game's scene holds them.
  static void RegisterTemplates();

 private:
  // Through the shot, so that launches never collide: one line of coins always fires at once.
  void Launch(ShotCtrl* controller, NwayHomingShot* coins, const engine::Ref<engine::GameObject>& target, int32_t count,
              float spread, float homingDelay, const BigInteger& coinValue);
  void MoveTo(engine::Vector2 canvasPoint);
};

}  // namespace game
