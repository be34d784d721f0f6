// The focus is looked at once a frame; a change is acted on once.
#include "game/ui/FocusPause.h"

#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "game/core/AudioManager.h"
#include "game/level/LevelManager.h"
#include "game/platform/AnalyticsManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_set.h"

namespace game {

void FocusPause::Update() {
  const bool focused = engine::Platform::HasFocus();
  if (focused == focused_) return;
  focused_ = focused;
  if (focused) {
    Regained();
  } else {
    Lost();
  }
}

void FocusPause::Lost() {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Pause();
  AudioManager& audio = AudioManager::Required();
  musicVolume_ = audio.Volume();
  audio.SetVolume(0.0f);
  PauseLevel();
}

void FocusPause::Regained() {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Resume();
  AudioManager::Required().SetVolume(musicVolume_);
}

// A level already held still (the revive offer, a tutorial page, the settings) is left as it is,
// so closing the settings never starts a clock another screen stopped.
void FocusPause::PauseLevel() {
  if (!LevelManager::Required().leveling || engine::Time::TimeScale() == 0.0f) return;
  if (const UIMananger& ui = UIMananger::Required(); ui.view_set) ui.view_set->Show();
}

}  // namespace game
