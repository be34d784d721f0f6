// The main screen's idle income: the bar with the time until full and the gold stored, the collect
// dialog, and the lottery button's red dot.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/data/DateTime.h"
#include "game/data/GameData.h"
#include "game/data/IdleIncome.h"
#include "game/data/LotteryWheel.h"
#include "game/enemy/GoldAnimation.h"
#include "game/enemy/gold_bar_animation.h"
#include "game/platform/AdManager.h"
#include "game/ui/TimeRewardShow.h"
#include "game/ui/View_main.h"

namespace game {

namespace show = time_reward_show;

namespace {

// Shows how much idle gold has built up and pays it out through a dialog. A routine redraws the
// bar and the lottery dot at a fixed interval, working from the saved record and the current time,
// so no running total is kept here. The plain and the video collect both end in GetShouYiGold,
// which credits, saves, closes the dialog and redraws. A request to open the dialog by itself is
// held in a static flag until the first frame is done.
constexpr int32_t kAmountLabel = 18;  // "Idle income:"
constexpr float kRefreshSeconds = 10.0f;

}  // namespace

void View_main::BindShouYi() {
  riChangShouYi_time = Widget<engine::Text>("riChangShouYi_time");
  riChangShouYi_gold = Widget<engine::Text>("riChangShouYi_gold");
  riChangShouYi_bar01 = Widget<engine::UiImage>("riChangShouYi_bar01");
  if (engine::GameObject* bar = Widget("riChangShouYi_bar02")) {
    // The fill animation is added in code if the object lacks it, and gets its image before
    // RefreshRiChangShouYi can reset it.
    gold_bar_animation& fill = *bar->GetOrAddComponent<gold_bar_animation>();
    fill.image = bar->GetComponent<engine::UiImage>();
    riChangShouYi_bar02 = &fill;
  }
  view_MeiRiShouYi = Widget("view_MeiRiShouYi");
  text_shoyi_gold = Widget<engine::Text>("text_shoyi_gold");
  bt_shouYi_get = Widget("bt_shouYi_get");
  bt_shouYi_get_double = Widget("bt_shouYi_get_double");
  redPoint_lottery = Widget("redPoint_lottery");
}

void View_main::WireShouYi() {
  OnTap(riChangShouYi.Get(), [this] { ClickGetRiChangCallback(); });
  OnTap(view_MeiRiShouYi.Get(), [this] { ClickCloseShouYiCallback(); });
  // A tap on the dialog itself is not one on its background.
  OnTap(Widget("shouYi_panel"), [] {});
  OnTap(Widget("shouYi_close"), [this] { ClickCloseShouYiCallback(); });
  OnTap(bt_shouYi_get.Get(), [this] { ClickGetShouYiCallback(); });
  OnTap(bt_shouYi_get_double.Get(), [this] { ClicGetDoubleShouYiCallback(); });
}

// Refreshes first and waits afterwards, so the widgets are filled as soon as it starts. The
// lottery dot is included because a spin can come on offer just by time passing.
engine::Routine View_main::ShouYiRoutine() {
  while (true) {
    RefreshRiChangShouYi();
    EventLotteryCallback();
    co_await engine::Wait(kRefreshSeconds);
  }
}

BigInteger View_main::CalcShouYiCount() const {
  const GameData& data = show::Record();
  return IdleIncome::Stored(data, DateTime::Now());
}

void View_main::RefreshRiChangShouYi() {
  const GameData& data = show::Record();
  const int64_t elapsed = IdleIncome::ElapsedSeconds(data, DateTime::Now());
  // Just collected reads 23:59, full reads 00:00.
  const int64_t left = IdleIncome::kFullSeconds - elapsed - (elapsed < IdleIncome::kFullSeconds ? 1 : 0);
  if (riChangShouYi_time) riChangShouYi_time->SetText(show::Clock(left, false));
  if (riChangShouYi_bar01) {
    // Both sides are cast first, since whole-number division would give 0 until the bar is full.
    // Half of kFullSeconds gives 0.5.
    riChangShouYi_bar01->SetFillAmount(static_cast<float>(elapsed) / static_cast<float>(IdleIncome::kFullSeconds));
  }
  if (riChangShouYi_gold) riChangShouYi_gold->SetText(show::Short(CalcShouYiCount()));
  if (riChangShouYi_bar02) riChangShouYi_bar02->Reset();
}

void View_main::ClickGetRiChangCallback() {
  PlayTapSound();
  // This amount is for display only; collecting works it out again at that moment. With nothing
  // stored the dialog still opens, but without its two collect buttons.
  const BigInteger amount = CalcShouYiCount();
  if (text_shoyi_gold) text_shoyi_gold->SetText(show::Localized(kAmountLabel) + " " + show::Short(amount));
  SetShown(view_MeiRiShouYi.Get(), true);
  SetShown(bt_shouYi_get.Get(), amount.Sign() > 0);
  SetShown(bt_shouYi_get_double.Get(), amount.Sign() > 0);
}

void View_main::ClickCloseShouYiCallback() {
  PlayTapSound();
  SetShown(view_MeiRiShouYi.Get(), false);
}

void View_main::ClickGetShouYiCallback() {
  PlayTapSound();
  GetShouYiGold(1);
}

void View_main::ClicGetDoubleShouYiCallback() {
  PlayTapSound();
  // Nothing is credited at the tap. The payout is made in ADfinishCallback and uses the time of
  // that call, so income stored during the video counts too.
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_mainView, [this] { ADfinishCallback(); }, this);
}

void View_main::ADfinishCallback() { GetShouYiGold(IdleIncome::kVideoTimes); }

void View_main::GetShouYiGold(int32_t p_bei) {
  GameData& data = show::Record();
  // Collect credits the gold and moves the collection time in the record, so it must come before
  // the save and the redraws below. A result of zero skips the save and the coins, but the dialog
  // still closes.
  const BigInteger amount = IdleIncome::Collect(data, p_bei, DateTime::Now());
  if (amount.Sign() > 0) {
    show::SaveRecord();
    // Already in the purse: the coins carry nothing and credit nothing when they land.
    GoldAnimation::Required().CreatedGold_MainView(0);
  }
  RefreshMainView();
  SetShown(view_MeiRiShouYi.Get(), false);
  RefreshRiChangShouYi();
}

void View_main::AskRiChangShow_auto() {
  if (_instance != nullptr) {
    _instance->RiChangShow_auto();
  } else {
    // The flag is static because there is no screen yet to hold the request.
    autoShouYiPending_ = true;
  }
}

void View_main::RiChangShow_auto() {
  if (!firstFrameDone_) {
    autoShouYiPending_ = true;
    return;
  }
  // Cleared before the income is checked, so one request opens the dialog at most once and is
  // dropped if nothing is stored.
  autoShouYiPending_ = false;
  if (CalcShouYiCount().Sign() > 0) ClickGetRiChangCallback();
}

void View_main::EventLotteryCallback() {
  const GameData& data = show::Record();
  SetShown(redPoint_lottery.Get(), LotteryWheel::SpinAvailable(data, DateTime::Now()));
}

}  // namespace game
