// Which reward widget the bot taps, by the same rules the screens follow.
#include "RewardBot.h"

#include "WidgetLookup.h"

#include "engine/GameObject.h"
#include "game/data/DateTime.h"
#include "game/data/GameDataManager.h"
#include "game/data/IdleIncome.h"
#include "game/data/LoginCycle.h"
#include "game/data/LotteryWheel.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_lottery.h"
#include "game/ui/View_main.h"

#include <string_view>

namespace app {

namespace {

// A widget under an inactive parent counts as hidden too. A null screen gives null, so most
// callers need no check of their own.
engine::GameObject* Visible(const engine::Behaviour* screen, std::string_view path) {
  if (screen == nullptr) return nullptr;
  engine::GameObject* widget = FindWidget(screen->GetGameObject(), path);
  return widget != nullptr && widget->ActiveInHierarchy() ? widget : nullptr;
}

const game::GameData& Record() { return game::GameDataManager::Required().gameData; }

}  // namespace

engine::GameObject* RewardBot::LoginRewardTarget() const {
  const game::View_loginReward* const screen = game::UIMananger::Required().view_loginReward.Get();
  if (engine::GameObject* collect = Visible(screen, "bt_get")) return collect;
  return Visible(screen, "bt_close");
}

engine::GameObject* RewardBot::LotteryTarget() const {
  const game::View_lottery* const wheel = game::UIMananger::Required().view_lottery.Get();
  // With a null target ScreenBot taps nothing, so the turning wheel is left alone until a later
  // frame asks again.
  if (wheel == nullptr || wheel->_lotterying) return nullptr;
  const game::DateTime now = game::DateTime::Now();
  if (game::LotteryWheel::FreeSpinReady(Record(), now)) {
    if (engine::GameObject* spin = Visible(wheel, "bt_lottery")) return spin;
  }
  // Video spins come after the free one and only in a month run; otherwise the wheel is closed
  // with them unused.
  if (livingAMonth_ && game::LotteryWheel::VideoSpinsLeft(Record(), now) > 0) {
    if (engine::GameObject* spin = Visible(wheel, "bt_lottery_free")) return spin;
  }
  return Visible(wheel, "bt_close");
}

engine::GameObject* RewardBot::IdleDialogTarget() const {
  const game::View_main* const main = game::UIMananger::Required().view_main.Get();
  if (engine::GameObject* collect = Visible(main, "view_MeiRiShouYi/shouYi_panel/bt_shouYi_get")) return collect;
  return Visible(main, "view_MeiRiShouYi/shouYi_panel/shouYi_close");
}

// ScreenBot asks here before it buys upgrades or starts a level, so rewards on offer come first
// and null lets it go on. The order is daily reward, idle income, lottery.
engine::GameObject* RewardBot::MainScreenTarget() const {
  const game::View_main* const main = game::UIMananger::Required().view_main.Get();
  // An open panel lies over the bar and the buttons: the start area closes it first.
  if (Visible(main, "viewPlane") != nullptr || Visible(main, "viewFuWuQi") != nullptr) return nullptr;
  const game::GameData& data = Record();
  const game::DateTime now = game::DateTime::Now();
  if (livingAMonth_ && game::LoginCycle::RewardDue(data, now)) {
    if (engine::GameObject* daily = Visible(main, "bt_loginReward")) return daily;
  }
  // Tapping is worth it only with income stored; once the dialog is up, ScreenBot turns to
  // IdleDialogTarget instead.
  if (game::IdleIncome::Stored(data, now).Sign() > 0) {
    if (engine::GameObject* bar = Visible(main, "riChangShouYi")) return bar;
  }
  // These are the conditions LotteryTarget spins under. If the wheel were opened without them, it
  // would only be closed again and then reopened, over and over: in a plain run with the free spin
  // used and 3 video spins left, this stays false and the bot moves on.
  const bool spinWanted = game::LotteryWheel::FreeSpinReady(data, now) ||
                          (livingAMonth_ && game::LotteryWheel::VideoSpinsLeft(data, now) > 0);
  // The dot must show as well as a spin being wanted, but the tap goes to the button that holds
  // it.
  if (spinWanted && Visible(main, "bt_lottery/redPoint_lottery") != nullptr) return Visible(main, "bt_lottery");
  return nullptr;
}

}  // namespace app
