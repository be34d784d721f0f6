// What plays sound: voices started from clips, stopped, and asked about, by voice id.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

struct AudioClip;

using VoiceId = std::uint32_t;  // 0: no voice

// A voice id holds the voice's slot (plus one, so that 0 stays "none") and the slot's generation,
// so the id of a finished voice never reaches the voice that took its slot.
struct VoiceIds {
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  static constexpr VoiceId Make(std::size_t slot, std::uint16_t generation) {
    return static_cast<VoiceId>(generation) << 16 | static_cast<VoiceId>(slot + 1);
  }
  static constexpr std::size_t SlotOf(VoiceId id) { return (id & 0xffff) == 0 ? kNoSlot : (id & 0xffff) - 1; }
  static constexpr std::uint16_t GenerationOf(VoiceId id) { return static_cast<std::uint16_t>(id >> 16); }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip from its beginning; 0 when it cannot be played.
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // False for a finished, stopped or unknown voice.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip (within the current loop when looping); 0 once the voice is gone.
  virtual double PlayTime(VoiceId voice) const = 0;

  // The engine's sound: a process-wide null backend unless the desktop build sets its own.
  static AudioBackend& Current();
  // Not owned; null goes back to the null backend.
  static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine
