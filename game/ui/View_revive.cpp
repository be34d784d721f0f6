// The revive offer: the level stands still behind it while it counts down in real time.
#include "game/ui/View_revive.h"

#include "engine/Time.h"
#include "game/level/LevelManager.h"

namespace game {

void View_revive::OnEnable() {
  StartCoroutine(Countdown());
  engine::Time::SetTimeScale(0.0f);
}

void View_revive::OnDisable() { engine::Time::SetTimeScale(1.0f); }

void View_revive::RewardVideoFinish() {
  if (!IsShown()) return;  // a late report never revives twice
  Hide();
  if (LevelManager* level = LevelManager::Instance()) level->Revive();
}

// 5, 4, …, 0 one second each; the death comes before the hide, which would stop this routine.
engine::Routine View_revive::Countdown() {
  for (count_ = static_cast<int32_t>(kCountdownSeconds); count_ >= 0; --count_) {
    co_await engine::WaitRealtime(1.0f);
    if (count_ == 0) {
      if (LevelManager* level = LevelManager::Instance()) level->Death();
      Hide();
    }
  }
}

}  // namespace game
