// The revive offer: the level stands still behind it while it counts down in real time.
#include "game/ui/View_revive.h"

#include "engine/Time.h"
#include "game/core/AudioManager.h"
#include "game/level/LevelManager.h"
#include "game/platform/AdManager.h"

namespace game {

void View_revive::OnEnable() {
  if (AdManager* ads = AdManager::Instance()) ads->isVideoing = false;
  StartCoroutine(Countdown());
  engine::Time::SetTimeScale(0.0f);
}

// Closing the offer withdraws its reward: a video reported after the countdown never revives.
void View_revive::OnDisable() {
  if (AdManager* ads = AdManager::Instance()) ads->WithdrawReward(this);
  engine::Time::SetTimeScale(1.0f);
}

void View_revive::ClickCallback() {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("Sound_ui_dianji");
  AdManager* const ads = AdManager::Instance();
  if (ads == nullptr) {
    ADfinishCallback();
    return;
  }
  ads->ShowRewardVideo(ADScene::rewardVideo_reviveView, [this] { ADfinishCallback(); }, this);
}

void View_revive::ADfinishCallback() {
  if (!IsShown()) return;  // a late report never revives twice
  Hide();
  if (LevelManager* level = LevelManager::Instance()) level->Revive();
}

// 5, 4, …, 0 one second each; the death comes before the hide, which would stop this routine.
engine::Routine View_revive::Countdown() {
  for (count_ = static_cast<int32_t>(kCountdownSeconds); count_ >= 0; --count_) {
    co_await engine::WaitRealtime(1.0f);
    co_await engine::WaitWhile([] { return AdManager::Instance() != nullptr && AdManager::Instance()->isVideoing; });
    if (count_ == 0) {
      if (LevelManager* level = LevelManager::Instance()) level->Death();
      Hide();
    }
  }
}

}  // namespace game
