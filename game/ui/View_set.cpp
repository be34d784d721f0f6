// Settings: the switches start from what is stored and only then listen, so showing the panel
// changes nothing; the home button leaves the level without a result.
#include "game/ui/View_set.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // Toggle.h reads its group
#include "game/core/AudioManager.h"
#include "game/data/GameDataManager.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {

bool Leveling() { return LevelManager::Required().leveling; }

}  // namespace

void View_set::Awake() {
  RegisterInstance(this);
  shake = Widget<engine::Toggle>("shake");
  sound = Widget<engine::Toggle>("sound");
  home = Widget("home");
  touch = Widget("touch");
  if (sound) {
    sound->SetIsOnWithoutNotify(AudioManager::Required().MusicSwitch() == 0);
    sound->onValueChanged.AddListener([this](bool on) { SoundCallback(on); });
  }
  if (shake) {
    shake->SetIsOnWithoutNotify(GameDataManager::Required().gameData.SWITCH_SHOT_SHAKE == 0);
    shake->onValueChanged.AddListener([this](bool on) { ShakeCallback(on); });
  }
  OnTap(&GetGameObject(), [this] { ClickCallback(); });
  OnTap(home.Get(), [this] { ClickHomeCallback(); });
}

// Opened during play, the level holds still until the panel closes.
void View_set::OnEnable() {
  const bool leveling = Leveling();
  SetShown(home.Get(), leveling);
  pausedLevel_ = leveling;
  if (leveling) engine::Time::SetTimeScale(0.0f);
}

void View_set::OnDisable() {
  if (pausedLevel_) engine::Time::SetTimeScale(1.0f);
  pausedLevel_ = false;
}

void View_set::OnDestroy() { UnregisterInstance(this); }

void View_set::ShakeCallback(bool p_on) {
  PlayTapSound();
  GameDataManager& data = GameDataManager::Required();
  data.gameData.SWITCH_SHOT_SHAKE = p_on ? 0 : 1;
  data.SaveAtFrameEnd();
}

// The tap sound plays before the switch: turning sound off is still heard once.
void View_set::SoundCallback(bool p_on) {
  PlayTapSound();
  AudioManager& audio = AudioManager::Required();
  audio.SetMusicSwitch(p_on ? 0 : 1);
  audio.SetAudioSwitch(p_on ? 0 : 1);
}

void View_set::ClickCallback() {
  Hide();
  engine::Time::SetTimeScale(1.0f);
}

bool View_set::OnBackKey() {
  ClickCallback();
  return true;
}

void View_set::ClickHomeCallback() {
  engine::Time::SetTimeScale(1.0f);
  Hide();
  LevelManager::Required().ExitLevel(false, true);
}

}  // namespace game
