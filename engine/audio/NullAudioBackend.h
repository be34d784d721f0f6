// Sound without a device: plays nothing but keeps exact time, so clip lengths work headless.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <functional>
#include <vector>

namespace engine {

// Voices run in real time (sound does not follow the game clock speed): a non-looping voice stops
// playing once its clip's length has passed on the clock.
class NullAudioBackend : public AudioBackend {
 public:
  using Clock = std::function<double()>;  // seconds
  // By default the clock is the running engine's real time.
  NullAudioBackend();
  explicit NullAudioBackend(Clock clock);

  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  double PlayTime(VoiceId voice) const override;

  // The volume a voice was given last; 0 for a voice that is not playing.
  float Volume(VoiceId voice) const;
  int PlayingCount() const;

 private:
  struct Voice {
    double startedAt = 0.0;
    float length = 0.0f;
    float volume = 0.0f;
    std::uint16_t generation = 0;
    bool loop = false;
    bool stopped = true;
  };

  // The voice while it plays; null once it has finished, been stopped or its slot reused.
  const Voice* Find(VoiceId voice) const;
  Voice* Find(VoiceId voice);
  bool Playing(const Voice& voice) const;
  double Elapsed(const Voice& voice) const;

  Clock clock_;
  std::vector<Voice> voices_;
};

}  // namespace engine
