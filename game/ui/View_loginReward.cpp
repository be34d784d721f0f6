// The login reward's days, its collect and what follows its closing.
#include "game/ui/View_loginReward.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/DateTime.h"
#include "game/data/GameData.h"
#include "game/data/Income.h"
#include "game/data/LoginCycle.h"
#include "game/ui/TimeRewardShow.h"
#include "game/ui/View_main.h"
#include "game/ui/WuQiIcon.h"

#include <fmt/format.h>

namespace game {

namespace show = time_reward_show;

// Binds the seven day cells by name. The widgets count from zero and the label from one, so days0
// reads as day 1 and days6 as day 7.
void View_loginReward::Awake() {
  ClosablePanel::Awake();
  for (size_t i = 0; i < days.size(); ++i) {
    const std::string day = fmt::format("days{}", i);
    days[i] = Widget<engine::Toggle>(day);
    counts[i] = Widget<engine::Text>(day + "/Text_count");
    tag_get[i] = Widget(fmt::format("{}/tag_get{}", day, i));
    if (engine::Text* label = Widget<engine::Text>(day + "/Text_day")) {
      // The pattern is a localized text known only at run time, hence fmt::runtime; its {0} takes
      // the day number.
      label->SetText(fmt::format(fmt::runtime(show::Localized(kDayLabel)), i + 1));
    }
  }
  if (engine::GameObject* icon = Widget("days6/icon_day7")) icon_day7 = icon->GetOrAddComponent<WuQiIcon>();
  bt_get = Widget("bt_get");
  text_tomorrow = Widget("text_tomorrow");
  OnTap(bt_get.Get(), [this] { ClickGetCallback(); });
}

// Opening the cycle may change the record, so it is saved when Open reports true, and the days are
// drawn from the result.
void View_loginReward::OnEnable() {
  GameData& data = show::Record();
  if (LoginCycle::Open(data, DateTime::Now())) show::SaveRecord();
  ShowDays();
}

void View_loginReward::ShowDays() {
  const GameData& data = show::Record();
  // Worked out once, so that the gold of the days shown rests on one income rate.
  const BigInteger rate = IncomeRate(data);
  for (size_t i = 0; i < days.size(); ++i) {
    const int32_t day = static_cast<int32_t>(i) + 1;
    // Set without notifying, since marking today is display only and must not act like a tap.
    if (days[i]) days[i]->SetIsOnWithoutNotify(day == data.DAY_LOGIN);
    // With DAY_LOGIN at 3, days 1 and 2 are ticked; day 3 joins them once DAY_GETED is set.
    SetShown(tag_get[i].Get(), day < data.DAY_LOGIN || (day == data.DAY_LOGIN && data.DAY_GETED));
    const TimeReward reward = LoginCycle::RewardOfDay(data, day, rate);
    // A weapon day has no number to show, so its text is left as it stands. Other days show boxes
    // when there are some, else gold.
    if (counts[i] && !reward.weapon) {
      counts[i]->SetText(reward.boxes > 0 ? fmt::format("x{}", reward.boxes) : show::Short(reward.gold));
    }
  }
  if (icon_day7 && data.REWARD_DAY7_WUQI) icon_day7->SetIcon(data.REWARD_DAY7_WUQI->PROPERTY_TYPE);
  SetShown(bt_get.Get(), !data.DAY_GETED);
  SetShown(text_tomorrow.Get(), data.DAY_GETED);
}

// Credited and saved before the screen hides, so that what its hiding leads to finds the new record.
void View_loginReward::ClickGetCallback() {
  PlayTapSound();
  GameData& data = show::Record();
  // Take gives nothing when there is no reward to collect; then nothing is saved and the screen
  // stays open.
  const std::optional<TimeReward> reward = LoginCycle::Take(data, DateTime::Now());
  if (!reward) return;
  show::SaveRecord();
  Hide();
  show::ShowInPopup(*reward);
}

void View_loginReward::OnDisable() {
  // The flag is cleared before asking, so one automatic opening leads on to the idle income once,
  // and a later opening by hand does not.
  if (!auto_) return;
  auto_ = false;
  View_main::AskRiChangShow_auto();
}

}  // namespace game
