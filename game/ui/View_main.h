// The main screen: the hub between levels. Balances, the level strip, the equipped weapon and core,
// the buttons to the meta-game screens, the ship panel with its two upgrades, and the start area
// that enters the next level.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/BigInteger.h"
#include "game/player/ShipUpgrades.h"
#include "game/ui/ViewPanel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {
class GameObject;
class Text;
class Toggle;
class UiImage;
}  // namespace engine

namespace game {

class Button_upgrade;
class HeXin;
class gold_bar_animation;
class ViewLevelTag;
class WuQiIcon;
class WuQiPanel;
enum class PlayerUIAnimationType : int32_t;

class View_main : public ViewPanel {
 public:
  static constexpr int32_t kStartText = 200;  // "Tap to play level {0}"
  static constexpr int32_t kAttackLabel = 5;
  static constexpr int32_t kRateLabel = 4;
  static constexpr float kShipScale = 0.85f;
  // Over either panel the ship stands at a display place above it: the lifted strip goes above the ship.
  static constexpr float kLevelPanelRise = 680.0f;

  static View_main* Instance() { return _instance; }

  engine::Ref<engine::GameObject> obj_bg;
  engine::Ref<engine::GameObject> startObj;
  engine::Ref<engine::Text> text_start;
  engine::Ref<engine::GameObject> logo;
  engine::Ref<engine::GameObject> day_gold;
  engine::Ref<engine::GameObject> bt_set;
  engine::Ref<engine::GameObject> bt_loginReward;
  engine::Ref<engine::GameObject> bt_rank;
  engine::Ref<engine::GameObject> bt_lottery;
  engine::Ref<engine::GameObject> bt_timeLevel;
  engine::Ref<engine::GameObject> btShare;
  engine::Ref<engine::GameObject> bt_money;
  engine::Ref<engine::GameObject> icon_share_money;
  engine::Ref<engine::Text> text_gold_count;
  engine::Ref<engine::Text> text_dimond_count;
  engine::Ref<engine::Text> text_tickets_count;
  engine::Ref<engine::Text> text_count_money;
  engine::Ref<ViewLevelTag> levelTag;
  engine::Ref<engine::Text> text_level_last;
  engine::Ref<engine::Text> text_level_current;  // its parent is the level panel that slides
  engine::Ref<engine::Text> text_level_next;
  engine::Ref<engine::GameObject> viewPlane;
  engine::Ref<engine::GameObject> viewFuWuQi;
  engine::Ref<engine::Toggle> bt_plane;
  engine::Ref<engine::Toggle> bt_wuQi;
  engine::Ref<engine::GameObject> tag_up_plane;
  engine::Ref<engine::GameObject> tag_up_wuQi;
  engine::Ref<engine::Text> text_shot_lv;
  engine::Ref<engine::Text> text_atk_lv;
  engine::Ref<engine::Text> text_shot_count;
  engine::Ref<engine::Text> text_atk_count;
  engine::Ref<Button_upgrade> bt_shot_up;
  engine::Ref<Button_upgrade> bt_atk_up;
  engine::Ref<WuQiIcon> icon_wuQi;
  engine::Ref<HeXin> icon_heXin;
  engine::Ref<engine::GameObject> riChangShouYi;
  engine::Ref<WuQiPanel> wuQiPanel;  // on viewFuWuQi: the weapon list, rows, selling and boxes
  // The side buttons that lead to the weapon panel and its boxes.
  engine::Ref<engine::GameObject> bt_box;
  engine::Ref<engine::GameObject> bt_box_level;
  // The limited-time event's button: its phase pictures, the lock over the exchange with its text,
  // and the timer beside it.
  engine::Ref<engine::GameObject> obj_money_icon;
  engine::Ref<engine::GameObject> obj_yaMaXun_icon;
  engine::Ref<engine::GameObject> obj_yaMaXun_lock;
  engine::Ref<engine::Text> text_tip_yamaxun;
  engine::Ref<engine::Text> text_timeMoney;
  // The box counts and their red points.
  engine::Ref<engine::Text> text_box;
  engine::Ref<engine::Text> text_box_level;
  engine::Ref<engine::GameObject> text_box_level_lock;
  engine::Ref<engine::GameObject> redPoint_wuQi;
  engine::Ref<engine::GameObject> redPoint_box;
  engine::Ref<engine::GameObject> redPoint_box_3Star;
  engine::Vector3 _level_pos_up;
  engine::Vector3 _level_pos_down;
  // Idle income and the lottery's dot (View_main_shouYi.cpp).
  engine::Ref<engine::Text> riChangShouYi_time;
  engine::Ref<engine::Text> riChangShouYi_gold;
  engine::Ref<engine::UiImage> riChangShouYi_bar01;
  engine::Ref<gold_bar_animation> riChangShouYi_bar02;
  engine::Ref<engine::GameObject> view_MeiRiShouYi;
  engine::Ref<engine::Text> text_shoyi_gold;
  engine::Ref<engine::GameObject> bt_shouYi_get;
  engine::Ref<engine::GameObject> bt_shouYi_get_double;
  engine::Ref<engine::GameObject> redPoint_lottery;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void RefreshMainView();
  // Stores the new gold balance (its event updates the counter) and refreshes the screen.
  void SetAccountGold(const BigInteger& p_goldCount);

  // The start area: closes an open panel, or with both closed enters level UNLOCK_LEVEL_COUNT.
  void TouCallback();
  // Back closes the open ship or weapon panel; with none open it asks before quitting.
  bool OnBackKey() override;
  void BtPlaneCallback(bool p_on);
  void ShowPlane(bool p_on);
  void BtWuQiCallback(bool p_on);
  void ShowWuQiView(bool p_active);
  void RefreshWuQiView();
  // Opens the weapon panel (its toggle on), as the weapon icon and the side box buttons do.
  void OpenWuQiTab();
  // The core icon: the cores tab.
  void ClickHeXinCallback();
  void CellViewSelected(int32_t p_dataIndex);
  void Property_up(int32_t p_index);
  void SellAffirm();
  // The ship back to its menu place, if the screen is still shown.
  void ShowHero();

  void ClickSetCallback();
  void ClickShareCallback();
  void ClickMoneyCallback();
  void ClickLoginRewardCallback();
  void ClickRankCallback();
  void ClickLotteryCallback();
  void ClickTimeLevelCallback();
  void ClickSellCallback();
  void BtBoxCallback();
  void BtBoxLevelCallback();

  // The ship panel.
  void RefreshPlaneView();
  void Bt_shot_up_callback();
  void Bt_atk_up_callback();

  void EventGoldCallback();
  void EventDiamondCallback();
  void EventTicketsCallback();
  void EventHeXinIDCallback();
  void EventBoxCallback();
  // The event's button, timer and phase pictures; phase 0's end noticed here starts phase 1.
  void EventMoneyStateCallback();
  // The points counter (shown only while the event runs) and the share-reward marker.
  void EventMoneyCountCallback();
  // Each second while the event's button shows: its time left; at the end the button goes.
  void ActiveMoneyTime();

  // Idle income: the store now, the bar, the dialog and its collects.
  BigInteger CalcShouYiCount() const;
  void RefreshRiChangShouYi();
  // Credits the store times p_bei and saves it with the new collection time; the coins fly for show.
  void GetShouYiGold(int32_t p_bei);
  // After the login reward opened at start: the dialog, when there is income. Before the screen's
  // first showing has finished (or before the screen exists at all), it waits for it.
  void RiChangShow_auto();
  static void AskRiChangShow_auto();
  void ClickGetRiChangCallback();
  void ClickCloseShouYiCallback();
  void ClickGetShouYiCallback();
  void ClicGetDoubleShouYiCallback();
  void ADfinishCallback();
  // The lottery button's red dot: a spin is on offer.
  void EventLotteryCallback();

  void ShowBanner();
  // The main screen's tutorial for the level about to be played, once per level value.
  void ShowTeach();
  // The buttons the tutorial highlights, 0 … 6: bt_plane, bt_atk_up, bt_box, bt_wuQi, bt_lottery,
  // bt_loginReward, bt_money; null for another index.
  engine::GameObject* TeachButton(int index) const;

  // The ground point below a widget, where a world effect shows under it.
  static engine::Vector3 WorldPointUnder(const engine::GameObject& p_widget);

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  void Bind();
  void BindShouYi();
  void BindEvent();
  bool PanelOpen() const;
  void CloseOpenPanel();
  void Wire();
  void WireShouYi();
  engine::Routine ShouYiRoutine();
  void Subscribe();
  engine::Routine FirstFrame();
  // One ship upgrade bought with gold, its effect shown over `p_effectAt`.
  void Upgrade(ShipUpgrades::Kind p_kind, const engine::Text* p_effectAt);
  bool PlaneUpgradeAffordable() const;
  bool WuQiUpgradeAffordable() const;
  void RefreshLevelNumbers(int32_t p_level);
  // Up by `p_rise` reference pixels from its place, or back down.
  void SlideLevelPanel(bool p_up);
  void ShowDecorations(bool p_shown);
  static void ShipTo(PlayerUIAnimationType p_type);
  static void FullScreenAdByChance();

  static inline View_main* _instance = nullptr;
  engine::Ref<engine::GameObject> levelPanel_;
  bool firstFrameDone_ = false;
  static inline bool autoShouYiPending_ = false;
};

}  // namespace game
