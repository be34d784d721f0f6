// The event screens' shared timer, points and close buttons.
#include "game/ui/EventPanel.h"

#include "engine/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameStrings.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/platform/AdManager.h"

#include <fmt/format.h>

namespace game {

// Keeps an event screen's points and countdown current while it is shown. OnEnable fills the
// widgets and starts a repeating call, ActiveMoneyTime rewrites the remaining time, and OnDisable
// stops it. The timer is addressed by name, so the string in this table must match the one used to
// start and cancel it.
std::span<const engine::Operation> EventPanel::Operations() const {
  static constexpr engine::Operation kOperations[] = {
      {"ActiveMoneyTime", &engine::CallOperation<&EventPanel::ActiveMoneyTime>}};
  return kOperations;
}

void EventPanel::Awake() {
  bt_close_ = Widget("bt_close_");
  bt_get = Widget<engine::Button>("bt_get");
  bt_get_label = Widget<engine::Text>("bt_get/label");
  text_money = Widget<engine::Text>("text_money");
  text_time = Widget<engine::Text>("text_time");
  OnTap(bt_close_.Get(), [this] { ClickCloseCallback(); });
  // Comes last because the base hides a panel with hideWhenCreated_ set; the widgets are looked up
  // before that.
  ClosablePanel::Awake();
}

void EventPanel::OnDisable() { CancelInvoke("ActiveMoneyTime"); }

void EventPanel::Show(bool /*p_first*/) { Show(); }

void EventPanel::OnEnable() {
  const GameDataManager& manager = GameDataManager::Required();
  // Undoes the hiding done by ActiveMoneyTime when an earlier phase ended.
  if (text_time) SetShown(&text_time->GetGameObject(), true);
  RefreshPoints(manager.gameData);
  Refresh(manager.gameData);
  // Clears a timer that is still running, so enabling again does not leave two ticking.
  CancelInvoke("ActiveMoneyTime");
  InvokeRepeating("ActiveMoneyTime", 0.0f, 1.0f);
}

void EventPanel::RefreshPoints(const GameData& data) {
  if (text_money) text_money->SetText(fmt::format("{}", MoneyActivite::Points(data.MONEY_COUNT())));
}

void EventPanel::ActiveMoneyTime() {
  const GameDataManager& manager = GameDataManager::Required();
  const int64_t left = MoneyActivite::SecondsLeft(manager.gameData);
  if (left <= 0 || !ShowsCurrentStage(manager.gameData)) {
    CancelInvoke("ActiveMoneyTime");
    if (text_time) SetShown(&text_time->GetGameObject(), false);
    PhaseEnded();
    return;
  }
  const std::string label = GetString(kTimeLeftText);
  if (text_time) text_time->SetText(fmt::format("{}<color=#ffd33a>{}</color>", label, MoneyActivite::TimeText(left)));
}

void EventPanel::ClickCloseCallback() {
  PlayTapSound();
  Hide();
  AdManager* const ads = AdManager::Instance();
  if (ads != nullptr && engine::Random::Range(0, 100) < kAdChancePercent)
    ads->ShowInterstitial(ADScene::table_overView);
}

}  // namespace game
