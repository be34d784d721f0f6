// The music player, the effect players' pools per sound name and the two switches.
#include "game/core/AudioManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Sound.h"

namespace game {
namespace {

// Plays one music track and many short effects, each gated by a switch read from the settings
// store at the time of the request. An effect request takes an idle player from the pool of its
// name or builds a new one, then enters it in the playing list; Recycle moves it back. Both
// containers are keyed by the name of the player's object, so that name must stay what it was at
// creation. Awake has to run before the music methods, which use the source it stores.
engine::SettingsStore& Settings() { return engine::Engine::Current().GetSettings(); }

const engine::AudioClip* LoadClip(std::string_view p_fileName) {
  return engine::Resources::LoadClip(std::string(AudioManager::_audioPath) + std::string(p_fileName));
}

}  // namespace

void AudioManager::Awake() {
  // Only this component is destroyed, and the return comes before any audio source is touched, so
  // the first manager's player is left as it is even on a shared object.
  if (Instance() != nullptr && Instance() != this) {
    engine::Log::Warning("a second AudioManager on '{}' removes itself", GetGameObject().Name());
    GetGameObject().GetScene().Destroy(*this);
    return;
  }
  RegisterInstance(this);
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  // A source already on the object keeps its own loop and start settings; only the volume below is
  // set for both cases.
  if (source == nullptr) {
    source = GetGameObject().AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    // The music starts only through PlayBG and the music switch, never by (re)activation.
    source->SetPlayOnAwake(false);
  }
  _mSource = source;
  _mSource->SetVolume(kMusicVolume);
}

void AudioManager::OnDestroy() { UnregisterInstance(this); }

int AudioManager::AudioSwitch() const { return Settings().GetInt(_audioSwitchKey, 0); }

// Only stores the value: effects already playing run on, and Play refuses new ones.
void AudioManager::SetAudioSwitch(int value) { Settings().SetInt(_audioSwitchKey, value); }

int AudioManager::MusicSwitch() const { return Settings().GetInt(_musicSwitchKey, 0); }

void AudioManager::SetMusicSwitch(int value) {
  Settings().SetInt(_musicSwitchKey, value);
  // The clip is not cleared, so setting 0 later can start it again.
  if (value != 0) {
    _mSource->Stop();
  } else if (_mSource->Clip() != nullptr) {
    _mSource->Play();
  }
}

float AudioManager::Volume() const { return _mSource->Volume(); }

void AudioManager::SetVolume(float value) { _mSource->SetVolume(value); }

void AudioManager::PlayBG(std::string_view p_fileName) {
  const engine::AudioClip* current = _mSource->Clip();
  if (current != nullptr && current->name == p_fileName) return;
  // A missing clip leaves the music silent (the resource lookup logs it).
  const engine::AudioClip* clip = LoadClip(p_fileName);
  _mSource->SetClip(clip);
  // With the music off the clip is still set, so a later SetMusicSwitch(0) starts the track
  // requested last.
  if (clip != nullptr && MusicSwitch() == 0) _mSource->Play();
}

void AudioManager::StopBG() { _mSource->Stop(); }

void AudioManager::Play(std::string_view p_fileName) { Play(p_fileName, nullptr, 1.0f); }

void AudioManager::Play(std::string_view p_fileName, engine::Transform* p_emitter) {
  Play(p_fileName, p_emitter, 1.0f);
}

void AudioManager::Play(std::string_view p_fileName, float p_volume) { Play(p_fileName, nullptr, p_volume); }

void AudioManager::Play(std::string_view p_fileName, engine::Transform* /*p_emitter*/, float p_volume) {
  // Recycle edits this same list, found there by the object's name, so the size drops while the
  // reference is held.
  SoundList& playing = _audioCount.Of(p_fileName);
  if (AudioSwitch() != 0) return;
  // The oldest one goes back to the pool without stopping its clip; the request below restarts it.
  if (playing.size() >= kMaxPlaying) playing.front()->Recycle();
  Sound* sound = _audioPool.TakeFirst(p_fileName);
  if (sound != nullptr) {
    sound->Play();
  } else {
    sound = CreateSound(p_fileName, p_volume);
    // Without a clip there is no player, and nothing may enter the list.
    if (sound == nullptr) return;
  }
  playing.push_back(sound);
}

// Named after the requested name (the clip's name), so the pool and the playing list share one key.
Sound* AudioManager::CreateSound(std::string_view p_fileName, float p_volume) {
  const engine::AudioClip* clip = LoadClip(p_fileName);
  if (clip == nullptr) return nullptr;
  engine::GameObject& player = GetGameObject().GetScene().CreateObject(std::string(p_fileName), &GetGameObject());
  player.GetTransform().SetLocalPosition(engine::Vector3::Zero());
  engine::AudioSource& source = *player.AddComponent<engine::AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetSpatialBlend(0.0f);
  source.SetMaxDistance(kMaxDistance);
  source.SetClip(clip);
  source.SetVolume(p_volume);
  source.SetLoop(false);
  Sound& sound = *player.AddComponent<Sound>();
  sound.Init(&source);
  return &sound;
}

// Leaves the playing list before joining the pool, so a player is not in both. Erasing goes by
// address, as all players of a name share that name.
void AudioManager::Recycle(Sound& p_source) {
  const std::string& name = p_source.GetGameObject().Name();
  std::erase(_audioCount.Of(name), &p_source);
  _audioPool.Of(name).push_back(&p_source);
}

const AudioManager::SoundList* AudioManager::PlayingList(std::string_view p_fileName) const {
  return _audioCount.Find(p_fileName);
}

const AudioManager::SoundList* AudioManager::PoolList(std::string_view p_fileName) const {
  return _audioPool.Find(p_fileName);
}

}  // namespace game
