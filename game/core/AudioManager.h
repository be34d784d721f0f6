// Plays the background music and the sound effects, with their two switches in the settings store.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/PoolByName.h"
#include "game/core/SingleInstance.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class Sound;

class AudioManager : public engine::Behaviour, public SingleInstance<AudioManager> {
 public:
  using SoundList = PoolByName<Sound>::List;

  static constexpr std::string_view _audioPath = "Audio/";
  static constexpr std::string_view _audioSwitchKey = "audioSwitch";
  static constexpr std::string_view _musicSwitchKey = "ausicSwitch";  // spelled so in the settings store

  // A second manager removes itself and leaves its object alone; the first one builds its music player.
  void Awake() override;
  void OnDestroy() override;

  // 0 (also when the key is absent) means on, anything else off.
  int AudioSwitch() const;
  void SetAudioSwitch(int value);
  int MusicSwitch() const;
  // Also stops (non-zero) or starts (0) the music at once.
  void SetMusicSwitch(int value);
  // The music player's volume; the ad manager reads it before a video and writes it back after.
  float Volume() const;
  void SetVolume(float value);

  // Does not restart the music when that clip is already the music's, playing or not.
  void PlayBG(std::string_view p_fileName);
  void StopBG();

  void Play(std::string_view p_fileName);
  // Sounds are 2D: the emitter neither places nor owns the player.
  void Play(std::string_view p_fileName, engine::Transform* p_emitter);
  void Play(std::string_view p_fileName, float p_volume);
  // At most five players of one name count as playing; a sixth request takes over the oldest one.
  void Play(std::string_view p_fileName, engine::Transform* p_emitter, float p_volume);
  // Takes a player back into the pool of its object's name (called by Sound).
  void Recycle(Sound& p_source);

  // The players of a name now playing (oldest first) and idle; null when the name has no list yet.
  const SoundList* PlayingList(std::string_view p_fileName) const;
  const SoundList* PoolList(std::string_view p_fileName) const;

 private:
  static constexpr size_t kMaxPlaying = 5;
  static constexpr float kMaxDistance = 20.0f;
  static constexpr float kMusicVolume = 0.8f;

  Sound* CreateSound(std::string_view p_fileName, float p_volume);

  engine::Ref<engine::AudioSource> _mSource;
  // Players are children of the manager's object, so every entry lives as long as the manager.
  PoolByName<Sound> _audioCount;
  PoolByName<Sound> _audioPool;
};

}  // namespace game
