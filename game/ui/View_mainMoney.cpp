// The main screen's limited-time event widgets (button, timer, phase pictures, points counter, share
// marker) and its box counts, each kept up to date by the save data's events.
#include "game/ui/View_main.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/GameStrings.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/ui/View_share.h"

#include <fmt/format.h>

namespace game {

namespace {

// Shows the event button, its countdown, the points and the box counts as the saved game data has
// them. BindEvent finds the widgets, and after that each callback reads the record again and sets
// its widgets from it. The state callback starts the countdown that ActiveMoneyTime runs; at zero
// that method hides the button and asks for the next phase. Both end with the points callback,
// because the share marker depends on whether the button is showing.
constexpr int32_t kUnlockText = 125;  // "Unlocks in {0} days"

GameData& EventData() { return GameDataManager::Required().gameData; }

engine::GameObject* ObjectOf(const engine::Ref<engine::Text>& p_text) {
  return p_text ? &p_text->GetGameObject() : nullptr;
}

}  // namespace

void View_main::BindEvent() {
  obj_money_icon = Widget("obj_money_icon");
  obj_yaMaXun_icon = Widget("obj_yaMaXun_icon");
  obj_yaMaXun_lock = Widget("obj_yaMaXun_lock");
  text_tip_yamaxun = Widget<engine::Text>("text_tip_yamaxun");
  text_timeMoney = Widget<engine::Text>("text_timeMoney");
  text_box = Widget<engine::Text>("text_box");
  text_box_level = Widget<engine::Text>("text_box_level");
  text_box_level_lock = Widget("text_box_level_lock");
  redPoint_wuQi = Widget("redPoint_wuQi");
  redPoint_box = Widget("redPoint_box");
  redPoint_box_3Star = Widget("redPoint_box_3Star");
}

// The weapon dot sums up both kinds of box, while the lock and the 3-star number replace each
// other. With 0 boxes and 2 three-star ones, the weapon and 3-star dots show, the plain box dot
// stays off and "2" stands in place of the lock.
void View_main::EventBoxCallback() {
  const GameData& data = EventData();
  const int32_t boxes = data.BOX_COUNT();
  const int32_t threeStar = data.BOX_COUNT_3STAR();
  if (text_box) text_box->SetText(std::to_string(boxes));
  if (text_box_level) text_box_level->SetText(std::to_string(threeStar));
  SetShown(text_box_level_lock.Get(), threeStar <= 0);
  SetShown(ObjectOf(text_box_level), threeStar > 0);
  SetShown(redPoint_wuQi.Get(), boxes > 0 || threeStar > 0);
  SetShown(redPoint_box.Get(), boxes > 0);
  SetShown(redPoint_box_3Star.Get(), threeStar > 0);
}

void View_main::EventMoneyStateCallback() {
  const GameData& data = EventData();
  if (data.ACTIVITE_MONEY_STATE()) {
    // Only a hidden button is set up here; one already showing keeps the countdown it has.
    if (bt_money && !bt_money->ActiveSelf()) {
      if (MoneyActivite::SecondsLeft(data) > 0) {
        SetShown(bt_money.Get(), true);
        SetShown(ObjectOf(text_timeMoney), true);
        // Clears a countdown left from an earlier showing, so that two never tick together. The
        // zero delay fills in the time without waiting a second.
        CancelInvoke("ActiveMoneyTime");
        InvokeRepeating("ActiveMoneyTime", 0.0f, 1.0f);
      } else {
        // Phase 1's start raises this event again and shows the button with its time.
        MoneyActivite::CutActivite(GameDataManager::Required());
      }
    }
    // Read after the block above, since cutting the phase there can change the type.
    const bool exchange = data.activiteType() != 0;
    SetShown(obj_yaMaXun_lock.Get(), !exchange);
    SetShown(obj_yaMaXun_icon.Get(), exchange);
    SetShown(obj_money_icon.Get(), !exchange);
    if (!exchange && text_tip_yamaxun) {
      text_tip_yamaxun->SetText(fmt::format(fmt::runtime(GetString(kUnlockText)), MoneyActivite::DaysToExchange(data)));
    }
  }
  EventMoneyCountCallback();
}

void View_main::EventMoneyCountCallback() {
  const GameData& data = EventData();
  const bool buttonShown = bt_money && bt_money->ActiveSelf();
  SetShown(icon_share_money.Get(), buttonShown && MoneyActivite::ShareRewardOnOffer(data, View_share::kReward));
  if (!text_count_money) return;
  text_count_money->SetText(fmt::format("{}", MoneyActivite::Points(data.MONEY_COUNT())));
  // The counter's chip holds its icon too: no points are shown while no event runs.
  engine::Transform* const chip = text_count_money->GetTransform().Parent();
  SetShown(chip != nullptr ? &chip->GetGameObject() : ObjectOf(text_count_money), MoneyActivite::Running(data));
}

void View_main::ActiveMoneyTime() {
  const GameData& data = EventData();
  const int64_t left = MoneyActivite::SecondsLeft(data);
  if (left > 0) {
    if (text_timeMoney) text_timeMoney->SetText(MoneyActivite::TimeText(left));
    return;
  }
  // The old countdown is cancelled and the button hidden before the cut. The state callback raised
  // by the cut sets up only a hidden button, and a cancel made after it would stop the new
  // countdown.
  CancelInvoke("ActiveMoneyTime");
  SetShown(bt_money.Get(), false);
  SetShown(ObjectOf(text_timeMoney), false);
  MoneyActivite::CutActivite(GameDataManager::Required());
  EventMoneyCountCallback();
}

}  // namespace game
