// The lottery's buttons, its countdown and the spin from the draw to the prize.
#include "game/ui/View_lottery.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/AudioManager.h"
#include "game/data/DateTime.h"
#include "game/data/GameData.h"
#include "game/data/Income.h"
#include "game/data/LotteryWheel.h"
#include "game/platform/AdManager.h"
#include "game/ui/TimeRewardShow.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace game {

namespace show = time_reward_show;

namespace {

// The spin's sound and highlight run on their own clock beside the ball: 10 ticks of 0.15 s make
// 1.5 s, the settle wait brings it to 4.0 s, and 6 blinks of twice 0.1 s end at 5.2 s, just after
// the 5 s turn. Changing one of these, or kSpinSeconds, shifts the highlight against the ball.
constexpr int kTicks = 10;
constexpr float kTickSeconds = 0.15f;
constexpr float kSettleSeconds = 2.5f;
constexpr int kBlinks = 6;
constexpr float kBlinkSeconds = 0.1f;
constexpr int32_t kAdChancePercent = 50;
// The free-spin button while it waits for its 6 hours.
constexpr engine::Color kWaitingLook{0.55f, 0.55f, 0.6f, 1.0f};

void PlaySound(std::string_view p_name) { AudioManager::Required().Play(p_name); }

}  // namespace

void View_lottery::Awake() {
  ClosablePanel::Awake();
  zhen = Widget("zhen");
  selected = Widget("selected");
  for (size_t i = 0; i < counts.size(); ++i) counts[i] = Widget<engine::Text>(fmt::format("counts{}", i));
  bt_lottery = Widget("bt_lottery");
  // The same widget as bt_lottery, held as an image so that the button can be tinted while it
  // waits.
  image_lottery = Widget<engine::UiImage>("bt_lottery");
  time_lottery = Widget<engine::Text>("time_lottery");
  bt_lottery_free = Widget("bt_lottery_free");
  text_free_count = Widget<engine::Text>("text_free_count");
  OnTap(bt_lottery.Get(), [this] { ClickLotteryCallback(); });
  OnTap(bt_lottery_free.Get(), [this] { ClickLotteryFreeCallback(); });
}

// Redraws the wheel for a new showing. The prize texts use the income rate at opening, whereas the
// amount credited is worked out later, in PayPrize.
void View_lottery::OnEnable() {
  const GameData& data = show::Record();
  const BigInteger rate = IncomeRate(data);
  for (size_t i = 0; i < counts.size(); ++i) {
    const TimeReward prize = LotteryWheel::Prize(static_cast<int32_t>(i), rate);
    if (counts[i]) counts[i]->SetText(prize.boxes > 0 ? fmt::format("x{}", prize.boxes) : show::Short(prize.gold));
  }
  SetShown(selected.Get(), false);
  _lotterying = false;
  // The ball goes back to the angle it last had, not to the top.
  PlaceBall(angle_);
  RefreshShow();
  StartCoroutine(TimeCalc());
}

void View_lottery::OnDisable() {
  // A value in pending_ means a sector was drawn but not yet paid; without one there is nothing to
  // settle.
  if (!pending_) return;
  // The ball's tween is tied to this object, so killing by the object stops it before the prize is
  // paid.
  engine::Tween::Kill(GetGameObject());
  _lotterying = false;
  PayPrize();
}

void View_lottery::RefreshShow() {
  GameData& data = show::Record();
  const DateTime now = DateTime::Now();
  // The day is brought up to date before the video spins are counted, so the count belongs to
  // today.
  LotteryWheel::StartDay(data, now);
  const int32_t left = LotteryWheel::VideoSpinsLeft(data, now);
  SetShown(bt_lottery_free.Get(), left > 0);
  if (text_free_count) text_free_count->SetText(fmt::format(fmt::runtime(show::Localized(kVideoSpinsLeft)), left));
  RefreshFreeSpinLook();
}

// Kept apart from RefreshShow so that the countdown can redraw the free button each second without
// touching the video spins.
void View_lottery::RefreshFreeSpinLook() {
  const GameData& data = show::Record();
  const DateTime now = DateTime::Now();
  const bool ready = LotteryWheel::FreeSpinReady(data, now);
  if (image_lottery) image_lottery->SetColor(ready ? engine::Color::White() : kWaitingLook);
  if (time_lottery) {
    time_lottery->SetText(ready ? show::Localized(kFreeSpinLabel)
                                : show::Clock(LotteryWheel::SecondsToFreeSpin(data, now), true));
  }
}

engine::Routine View_lottery::TimeCalc() {
  while (true) {
    RefreshFreeSpinLook();
    // Real time, so the countdown goes on while the game clock stands. Each pass asks the rules
    // for the seconds left, so small delays in waiting do not add up.
    co_await engine::WaitRealtime(1.0f);
  }
}

void View_lottery::ClickLotteryCallback() {
  PlayTapSound();
  GameData& data = show::Record();
  if (_lotterying) return;
  // SpinFree both checks and uses up the free spin. An empty result means none is ready, and the
  // wheel stays still.
  const std::optional<int32_t> sector = LotteryWheel::SpinFree(data, DateTime::Now());
  if (!sector) return;
  Lottery(*sector);
  RefreshShow();
}

void View_lottery::ClickLotteryFreeCallback() {
  PlayTapSound();
  const GameData& data = show::Record();
  // This only looks whether a video spin is left; it is used up in ADfinishCallback, so asking for
  // the video does not yet cost one.
  if (_lotterying || LotteryWheel::VideoSpinsLeft(data, DateTime::Now()) <= 0) return;
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_lottery, [this] { ADfinishCallback(); }, this);
}

void View_lottery::ADfinishCallback() {
  GameData& data = show::Record();
  if (_lotterying) return;
  // Time has passed since the tap, so the rules decide again here, and only a sector they return
  // starts the wheel.
  const std::optional<int32_t> sector = LotteryWheel::SpinVideo(data, DateTime::Now());
  if (!sector) return;
  Lottery(*sector);
  RefreshShow();
}

void View_lottery::ClickCloseCallback() {
  PlayTapSound();
  if (_lotterying) return;  // the wheel is not closed while it turns
  Hide();
  AdManager* const ads = AdManager::Instance();
  if (ads != nullptr && engine::Random::Range(0, 100) < kAdChancePercent)
    ads->ShowInterstitial(ADScene::table_overView);
}

// Starts the ball and the timed routine together. The result is fixed beforehand; the motion only
// shows it.
void View_lottery::Lottery(int32_t p_sector) {
  if (_lotterying) return;
  SetShown(selected.Get(), false);
  _lotterying = true;
  _rewardIndex = p_sector;
  // Noted before the animation begins, so that OnDisable finds the prize to pay at whatever moment
  // the panel is hidden.
  pending_ = p_sector;
  _lotteryAngle = LotteryWheel::kAngles[static_cast<size_t>(p_sector)] + kExtraTurns;
  // Whole turns are dropped from the old angle. A ball left at 2250 starts from 90, so the next
  // run again takes about six turns instead of hardly moving.
  const float from = std::fmod(angle_, 360.0f);
  engine::Tween::Value(
      from, static_cast<float>(_lotteryAngle), kSpinSeconds, [this](float p_angle) { PlaceBall(p_angle); },
      &GetGameObject())
      .SetEase(engine::Ease::OutQuint);
  spinRoutine_ = StartCoroutine(LotteryComplete());
}

engine::Routine View_lottery::LotteryComplete() {
  for (int i = 0; i < kTicks; ++i) {
    PlaySound("Sound_ui_01");
    co_await engine::Wait(kTickSeconds);
  }
  co_await engine::Wait(kSettleSeconds);
  PlaySound("Sound_button_04");
  // The highlight lies on the winning sector, a second before the ball is quite still.
  if (selected && counts[static_cast<size_t>(_rewardIndex)]) {
    // Local positions are copied, so the highlight and the count texts must share one parent
    // space.
    const engine::Vector3 at = counts[static_cast<size_t>(_rewardIndex)]->GetTransform().LocalPosition();
    selected->GetTransform().SetLocalPosition(at);
  }
  // Each round ends with the highlight on, so it stays visible after the last blink.
  for (int i = 0; i < kBlinks; ++i) {
    SetShown(selected.Get(), false);
    co_await engine::Wait(kBlinkSeconds);
    SetShown(selected.Get(), true);
    co_await engine::Wait(kBlinkSeconds);
  }
  // Cleared before paying, so the wheel can be closed or spun again once the prize pop-up is up.
  _lotterying = false;
  PayPrize();
}

// The prize at the income rate of this moment, credited and saved with the spin's times.
void View_lottery::PayPrize() {
  GameData& data = show::Record();
  const std::optional<int32_t> sector = pending_;
  // Emptied before the payment, so a second call, such as from hiding the panel, finds nothing and
  // one draw is paid once.
  pending_.reset();
  if (!sector) return;
  const TimeReward prize = LotteryWheel::Pay(data, *sector);
  show::SaveRecord();
  show::ShowInPopup(prize);
}

// The angle is kept even without a ball widget, since the next spin starts from it. At 0 degrees
// the ball is at (0, 320); at 90 it is at (-320, 0), to the left of the centre.
void View_lottery::PlaceBall(float p_angle) {
  angle_ = p_angle;
  if (!zhen) return;
  const float radians = p_angle * std::numbers::pi_v<float> / 180.0f;
  // Counter-clockwise from the top, as the wheel's angles go.
  zhen->GetTransform().SetLocalPosition({-kBallRadius * std::sin(radians), kBallRadius * std::cos(radians), 0.0f});
}

}  // namespace game
