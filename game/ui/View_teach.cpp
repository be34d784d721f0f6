// A page stops the clock a moment after it opens, if a level runs; closing it gives the clock back.
#include "game/ui/View_teach.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/data/GameDataManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_teach_bt.h"

#include <fmt/format.h>

namespace game {

namespace {

// Pages that lead on to a highlighted main-screen button.
constexpr int32_t kBoxPage = 4;
constexpr int32_t kUpgradePage = 0;
constexpr int32_t kBoxButton = 2;
constexpr int32_t kShipButton = 0;

void Highlight(int32_t p_btIndex) {
  if (View_teach_bt* overlay = View_teach_bt::Instance()) overlay->SetTeach(p_btIndex);
}

void ShowRevive() {
  if (UIMananger& ui = UIMananger::Required(); ui.view_revive) ui.view_revive->Show();
}

}  // namespace

std::span<const engine::Operation> View_teach::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"timeStop", &engine::CallOperation<&View_teach::timeStop>}};
  return kOperations;
}

void View_teach::Awake() {
  RegisterInstance(this);
  bt = Widget("bt");
  for (int32_t page = 0; page < kPages; ++page)
    teachs[static_cast<size_t>(page)] = Widget(fmt::format("teach{}", page));
  OnTap(bt.Get(), [this] { ClickCallback(); });
  Hide();
}

void View_teach::OnEnable() {
  CancelInvoke("timeStop");
  Invoke("timeStop", kStopDelay);
}

// A page closed before its stop came must not freeze the game afterwards.
void View_teach::OnDisable() {
  CancelInvoke("timeStop");
  engine::Time::SetTimeScale(1.0f);
}

void View_teach::OnDestroy() { UnregisterInstance(this); }

void View_teach::SetTeach(int32_t p_lv, bool p_revive) {
  if (p_lv < 0 || p_lv >= kPages) {
    engine::Log::Error("tutorial: no page {}; pages are 0 to {}", p_lv, kPages - 1);
    if (p_revive) ShowRevive();
    return;
  }
  _revive = p_revive;
  _index = p_lv;
  Show();
  for (int32_t page = 0; page < kPages; ++page) SetShown(teachs[static_cast<size_t>(page)].Get(), page == p_lv);
  // The main screen has just given the free box this page teaches with: it must survive a quit.
  if (p_lv == kBoxPage) {
    GameDataManager::Required().SaveAtFrameEnd();
  }
}

void View_teach::timeStop() {
  if (LevelManager::Required().leveling) engine::Time::SetTimeScale(0.0f);
}

bool View_teach::OnBackKey() {
  ClickCallback();
  return true;
}

// No tap sound here. A page already closed does nothing, so a second close never opens a second offer.
void View_teach::ClickCallback() {
  if (!IsShown()) return;
  Hide();
  if (_index == kBoxPage) Highlight(kBoxButton);
  if (_index == kUpgradePage) Highlight(kShipButton);
  if (_revive) ShowRevive();
}

}  // namespace game
