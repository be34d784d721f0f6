// Sound through OpenAL: each voice is an OpenAL source, mixed by the device; without a device the
// game plays silently and keeps time.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sources are made as voices are needed, up to kMaxVoices, and reused once finished; a clip's
// samples become one OpenAL buffer, made on its first play and kept.
class OpenAlBackend : public AudioBackend {
 public:
  static constexpr int kMaxVoices = 64;

  // The named output device, "" for the system's default. When none opens, one log line, and every
  // voice runs on the null backend's clock instead.
  explicit OpenAlBackend(const std::string& deviceName = "");
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  bool HasDevice() const { return device_ != nullptr; }
  // Every voice goes silent and keeps playing (a hidden page).
  void SetMuted(bool muted);

  // 0 when all voices are busy or OpenAL refuses the clip's samples, logged the first time.
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  double PlayTime(VoiceId voice) const override;
  // The gain a voice plays at; 0 for a voice that is not playing.
  float Volume(VoiceId voice) const;

 private:
  struct Device;
  struct Voice {
    unsigned int source = 0;
    std::uint16_t generation = 0;
  };
  struct Buffer {
    std::shared_ptr<const ClipSamples> samples;  // null: silence
    int silentMilliseconds = 0;
    unsigned int name = 0;  // 0: OpenAL refused the samples
  };

  // The source of a voice that is still this id's; 0 otherwise.
  unsigned int Source(VoiceId voice) const;
  Voice* FreeVoice();
  // 0 when OpenAL refuses the samples (logged the first time).
  unsigned int BufferFor(const AudioClip& clip);

  std::unique_ptr<Device> device_;
  NullAudioBackend silent_;
  std::vector<Voice> voices_;
  std::vector<Buffer> buffers_;
  bool reportedBusy_ = false;
};

}  // namespace engine
