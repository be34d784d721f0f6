// The revive offer: the level stands still behind it while it counts down in real time.
#include "game/ui/View_revive.h"

#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManager.h"
#include "game/platform/AdManager.h"

#include <string>

namespace game {

namespace {

bool VideoOnScreen() {
  const AdManager* const ads = AdManager::Instance();
  return ads != nullptr && ads->isVideoing;
}

// A video on screen, or the window away (a call on the phone): the player cannot answer the offer.
bool CountHeld() { return VideoOnScreen() || !engine::Platform::HasFocus(); }

}  // namespace

void View_revive::Awake() {
  bt_revive = Widget("bt_revive");
  text_time = Widget<engine::Text>("text_time");
  OnTap(bt_revive.Get(), [this] { ClickCallback(); });
}

void View_revive::OnEnable() {
  AdManager* const ads = AdManager::Instance();
  if (ads != nullptr) ads->isVideoing = false;
  StartCoroutine(Countdown());
  if (ads != nullptr) ads->LoadBanner(ADScene::banner_overView);
  engine::Time::SetTimeScale(0.0f);
}

// Closing the offer withdraws its reward: a video reported after the countdown never revives.
void View_revive::OnDisable() {
  if (AdManager* ads = AdManager::Instance()) {
    ads->DestroyBanner(ADScene::banner_overView);
    ads->WithdrawReward(this);
  }
  engine::Time::SetTimeScale(1.0f);
}

void View_revive::ClickCallback() {
  PlayTapSound();
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_reviveView, [this] { ADfinishCallback(); }, this);
}

void View_revive::ADfinishCallback() {
  if (!IsShown()) return;  // a late report never revives twice
  Hide();
  LevelManager::Required().Revive();
}

// While a video is on screen the video has the back key.
bool View_revive::OnBackKey() {
  if (VideoOnScreen()) return true;
  PlayTapSound();
  Decline();
  return true;
}

// The death comes before the hide, which ends the countdown.
void View_revive::Decline() {
  LevelManager::Required().Death();
  Hide();
}

// 5, 4, …, 0 one second each, standing still while a video is on screen or the window is away.
engine::Routine View_revive::Countdown() {
  for (int32_t n = kCountdownFrom;; --n) {
    if (text_time) text_time->SetText(std::to_string(n));
    co_await engine::WaitRealtime(1.0f);
    co_await engine::WaitWhile(CountHeld);
    if (n > 0) continue;
    Decline();
    co_return;
  }
}

}  // namespace game
