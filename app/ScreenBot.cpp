// Which widget the bot taps next, and the tap itself: a press one frame, the release the next.
#include "ScreenBot.h"

#include "WidgetLookup.h"

#include "ArmouryBot.h"

#include "EventBot.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/platform/AdManager.h"
#include "game/player/ShipUpgrades.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_Self.h"
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_lottery.h"
#include "game/ui/View_main.h"
#include "game/ui/View_money.h"
#include "game/ui/View_over.h"
#include "game/ui/View_rateUs.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_set.h"
#include "game/ui/View_share.h"
#include "game/ui/View_teach.h"
#include "game/ui/View_teach_bt.h"
#include "game/ui/View_timeLevel.h"
#include "game/ui/View_yamaxun.h"

#include <optional>
#include <string_view>

namespace app {

namespace {

// Frames between a release and the next press: screens react to a tap within a frame or two.
constexpr int kFramesBetweenTaps = 6;
// Taps on one widget without another target coming up: the screen does not react.
constexpr int kMostTapsOnOneWidget = 200;
// The longest wait for the result's coins to reach the gold counter (they land within a second).
constexpr int kMostFramesForCoins = 180;

template <typename Panel>
bool Shown(const engine::Ref<Panel>& panel) {
  return panel && panel->IsShown();
}

// The widget `path` of a shown panel, when a player can see it.
template <typename Panel>
engine::GameObject* VisibleWidget(const engine::Ref<Panel>& panel, std::string_view path) {
  if (!Shown(panel)) return nullptr;
  engine::GameObject* widget = FindWidget(panel->GetGameObject(), path);
  return widget != nullptr && widget->ActiveInHierarchy() ? widget : nullptr;
}

// The button the tutorial overlay lifted above its dimmer.
engine::GameObject* HighlightedButton(const game::View_teach_bt& overlay) {
  engine::GameObject* layer = FindWidget(overlay.GetGameObject(), "btP_teach");
  if (layer == nullptr) return nullptr;
  for (int i = layer->GetTransform().ChildCount() - 1; i >= 0; --i) {
    engine::GameObject& child = layer->GetTransform().GetChild(i)->GetGameObject();
    if (child.ActiveInHierarchy() && child.Name().starts_with("bt")) return &child;
  }
  return nullptr;
}

// The upgrade button of the cheaper ship upgrade that the gold pays for, by name; empty for none.
std::string_view CheaperAffordableUpgrade() {
  const game::GameData& data = game::GameDataManager::Required().gameData;
  const std::optional<game::ShipUpgrades::Offer> offer = game::ShipUpgrades().Cheaper(data);
  if (!offer || data.GOLD_COUNT() < offer->price) return {};
  return offer->kind == game::ShipUpgrades::Kind::Attack ? "bt_atk_up/Button_price" : "bt_shot_up/Button_price";
}

// Main-screen coins launched and not yet credited to the gold held.
bool CoinsInFlight() { return !game::GoldAnimation::Required().mainGoldCount.IsZero(); }

}  // namespace

// A player who buys watches the result's gold land before choosing what it pays for.
bool ScreenBot::WaitsForCoins() {
  const bool flying = buying_ && !resting_ && CoinsInFlight();
  coinWaitFrames_ = flying ? coinWaitFrames_ + 1 : 0;
  return flying && coinWaitFrames_ <= kMostFramesForCoins;
}

bool ScreenBot::Drive() {
  if (pressing_) {
    engine::Input::Release(pressedAt_);
    pressing_ = false;
    cooldown_ = kFramesBetweenTaps;
    return true;
  }
  if (WaitsForCoins()) return true;
  engine::GameObject* const target = NextTarget();
  if (target == nullptr) {
    lastTarget_ = nullptr;
    return false;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return true;
  }
  sameTargetTaps_ = lastTarget_ == target ? sameTargetTaps_ + 1 : 0;
  lastTarget_ = target;
  if (sameTargetTaps_ > kMostTapsOnOneWidget) {
    engine::Log::Error("the bot tapped '{}' {} times and the screen did not move on", target->Name(), sameTargetTaps_);
    stuck_ = true;
    return true;
  }
  Press(*target);
  return true;
}

void ScreenBot::Press(engine::GameObject& widget) {
  pressing_ = true;
  pressedAt_ = engine::Canvas::ScreenPointOf(widget);
  engine::Input::Press(pressedAt_);
}

// Topmost first, as the screens lie over each other.
engine::GameObject* ScreenBot::NextTarget() const {
  const game::UIMananger* const ui = &game::UIMananger::Required();
  if (Shown(ui->view_geWuQi)) return &ui->view_geWuQi->GetGameObject();
  if (Shown(ui->view_teach_bt)) return HighlightedButton(*ui->view_teach_bt);
  if (engine::GameObject* page = VisibleWidget(ui->view_teach, "bt")) return page;
  if (Shown(ui->view_loginReward)) return rewards_.LoginRewardTarget();
  if (Shown(ui->view_logo)) return &ui->view_logo->GetGameObject();
  if (Shown(ui->view_revive)) {
    const game::AdManager* const ads = game::AdManager::Instance();
    return ads != nullptr && ads->isVideoing ? nullptr : VisibleWidget(ui->view_revive, "bt_revive");
  }
  if (Shown(ui->view_lottery)) return rewards_.LotteryTarget();
  if (engine::GameObject* event = EventTarget()) return event;
  if (Shown(ui->view_box_hexin)) return CoreBoxTarget(*ui->view_box_hexin);
  for (engine::GameObject* close :
       {VisibleWidget(ui->view_money, "bt_close"), VisibleWidget(ui->view_yaMaXun, "bt_close"),
        VisibleWidget(ui->view_sell, "btNo"), VisibleWidget(ui->view_timeLevel, "bt_close"),
        VisibleWidget(ui->view_rate, "btClose"), VisibleWidget(ui->view_share, "btClose")}) {
    if (close != nullptr) return close;
  }
  if (Shown(ui->view_over)) return VisibleWidget(ui->view_over, "bt_get");
  if (Shown(ui->view_main) && !game::LevelManager::Required().levelCache) return MainScreenTarget();
  return nullptr;
}

// Upgrades first, cheaper first, through the ship panel; then the start area (whose first tap also
// closes an open panel).
engine::GameObject* ScreenBot::MainScreenTarget() const {
  const engine::Ref<game::View_main>& main = game::UIMananger::Required().view_main;
  if (VisibleWidget(main, "view_MeiRiShouYi") != nullptr) return rewards_.IdleDialogTarget();
  if (resting_) return nullptr;
  if (engine::GameObject* reward = rewards_.MainScreenTarget()) return reward;
  if (!buying_) return VisibleWidget(main, "startObj");
  if (engine::GameObject* armoury = ArmouryTarget(main)) return armoury;
  const std::string_view upgrade = CheaperAffordableUpgrade();
  if (!upgrade.empty()) {
    if (VisibleWidget(main, "viewPlane") == nullptr) {
      if (engine::GameObject* toggle = VisibleWidget(main, "bt_plane")) return toggle;
    } else if (engine::GameObject* button = VisibleWidget(main, upgrade)) {
      return button;
    }
  }
  return VisibleWidget(main, "startObj");
}

}  // namespace app
