// The result screen after every level that ends through the level manager: won or lost, how far
// the player got, the strip moving on after a win, and the level's gold to take to the main screen,
// plainly or tripled by a rewarded video; after a win also the money, three-star box and core-box
// offers, and the rate offer when it closes.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/BigInteger.h"
#include "game/ui/ViewPanel.h"

#include <array>
#include <cstdint>
#include <span>

namespace engine {
class GameObject;
class Text;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class LevelTag;
class ViewLevelTag;

class View_over : public ViewPanel {
 public:
  static constexpr float kGetDelay = 2.0f;          // the plain collect shows after this
  static constexpr int32_t kThreeStarEvery = 50;    // levels between three-star boxes
  static constexpr int32_t kInterstitialAfter = 5;  // full-screen ads once past this level
  static constexpr int32_t kGoldTimes = 3;          // the tripled collect

  engine::Ref<engine::Text> text_timeMoney;  // its first child is where the money icon lands
  engine::Ref<engine::Text> text_money_count;
  engine::Ref<engine::Text> text_tip;
  engine::Ref<engine::GameObject> bt_money_get;
  engine::Ref<engine::GameObject> bt_money_close;
  engine::Ref<engine::GameObject> image_money;
  engine::Ref<engine::GameObject> money_get_view;
  engine::Ref<engine::GameObject> bt_get;
  engine::Ref<engine::GameObject> bt_get_double;
  engine::Ref<engine::GameObject> bt_share;
  engine::Ref<engine::Text> text_gold;
  engine::Ref<engine::Text> text_gold_double;
  engine::Ref<ViewLevelTag> levelTag;
  engine::Ref<engine::GameObject> bossTag;  // marks the level in the centre of the badge row
  engine::Ref<engine::UiImage> prograssBar;
  engine::Ref<engine::GameObject> text_level_win;
  engine::Ref<engine::Text> text_level_fail;
  // The badge row: level000_obj is only the place a badge leaves to; 001 previous, 002 centre, 003
  // next, 004 the one after.
  engine::Ref<engine::GameObject> level000_obj;
  engine::Ref<LevelTag> level001_obj;
  engine::Ref<LevelTag> level002_obj;
  engine::Ref<LevelTag> level003_obj;
  engine::Ref<LevelTag> level004_obj;
  engine::Ref<engine::GameObject> level_X;
  std::array<engine::Vector3, 5> _levelPos{};  // _levelPos0 … _levelPos4
  engine::Vector3 _levelScale_min{0.55f, 0.55f, 0.55f};
  engine::Vector3 _levelScale_max{1.0f, 1.0f, 1.0f};
  int32_t _noBox_hexin = 0;  // results in a row without a core-box offer

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Click_Get_Callback();
  void Click_GetDouble_Callback();
  void Click_Share_Callback();
  void Click_GetMoney_Callback();
  void Click_close_moneyViewCallback();
  // Back takes the plain collect once it is offered, and does nothing before.
  bool OnBackKey() override;
  // The game is closing: the plain collect, if the gold was not taken yet, is credited and saved.
  void CollectBeforeQuit();
  // The tripled gold's video was watched.
  void ADfinishCallback();
  // The money's video was watched.
  void ADfinish_GetMoney_Callback();
  void EnableGet();
  void ActiveMoneyTime();
  void MoveFinish();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  // The level's outcome as the level manager left it when the screen opened.
  struct Settled {
    bool win = false;
    int32_t unlocked = 0;  // U: after a win, the level just unlocked
    BigInteger gold;       // G
    float money = 0.0f;    // M, the stored unit (×100 shows as points)
    int32_t progress = 0;  // P, percent destroyed
  };

  void BindBadgeRow();
  void ShowGold();
  void OfferMoney();
  void OfferCoreBox();
  void ShowOutcome();
  void Collect(const BigInteger& p_gold);
  void OfferRate() const;
  void StopBadgeTweens();
  void SetBadgeLevels(int32_t p_centre);
  engine::Routine BadgeRow();
  std::array<LevelTag*, 4> Badges() const;
  std::array<engine::Transform*, 5> Places() const;  // level000_obj … level004_obj

  Settled settled_;
  bool open_ = false;  // shown, and its gold not taken yet
  bool positionsKept_ = false;
};

}  // namespace game
