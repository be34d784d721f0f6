// A sound emitter on an object: its clip, volume, looping and 3D settings; plays through the current backend.
#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <optional>

namespace engine {

class AudioSource : public Component {
 public:
  // Null when it has none.
  const AudioClip* Clip() const { return clip_ ? &*clip_ : nullptr; }
  // Keeps its own copy; null clears it. A playing clip plays on until stopped.
  void SetClip(const AudioClip* clip);
  float Volume() const { return volume_; }
  // Clamped to [0, 1]; a playing voice follows at once.
  void SetVolume(float volume);
  // Read when play starts.
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0 is plain 2D sound, 1 fully placed in the world.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance) { maxDistance_ = distance; }
  // Plays each time its object becomes active, when it has a clip.
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // From the start of the clip; without a clip, or on an inactive object, logged and nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip; 0 when not playing.
  float Time() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  std::optional<AudioClip> clip_;
  VoiceId voice_ = 0;
  float volume_ = 1.0f;
  float spatialBlend_ = 0.0f;
  float maxDistance_ = 500.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
};

}  // namespace engine
