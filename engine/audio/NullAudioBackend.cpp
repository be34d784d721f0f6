// Null voices: start times against the clock, nothing else.
#include "engine/audio/NullAudioBackend.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Simulates voices by arithmetic on a clock: Play records a start time in a slot, and the queries
// work out from the time passed whether that voice still runs. Nothing is updated between calls.
// Lookups by id go through Find, which rejects a stale generation or a finished voice.
constexpr double kTimeSlack = 1e-6;

// Reads 0 while no engine exists, so time can appear to jump back; Elapsed clamps the difference
// at 0 for that.
double EngineRealTime() { return Engine::HasCurrent() ? Time::RealTime() : 0.0; }

}  // namespace

NullAudioBackend::NullAudioBackend() : NullAudioBackend(&EngineRealTime) {}

NullAudioBackend::NullAudioBackend(Clock clock) : clock_(std::move(clock)) {}

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  auto slot = std::find_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return !Playing(v); });
  if (slot == voices_.end()) {
    // Slot plus one must fit the low 16 bits of an id, so 65535 slots is the limit.
    if (voices_.size() >= 0xffff) return 0;
    slot = voices_.insert(voices_.end(), Voice{});
  }
  // The new generation makes ids handed out earlier for this slot fail in Find. It wraps to 0
  // after 65535.
  const std::uint16_t generation = static_cast<std::uint16_t>(slot->generation + 1);
  *slot = {clock_(), clip.length, volume, generation, loop, false};
  return VoiceIds::Make(static_cast<size_t>(slot - voices_.begin()), generation);
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  const size_t slot = VoiceIds::SlotOf(voice);
  if (slot >= voices_.size()) return nullptr;
  const Voice& found = voices_[slot];
  return found.generation == VoiceIds::GenerationOf(voice) && Playing(found) ? &found : nullptr;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
  return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

double NullAudioBackend::Elapsed(const Voice& voice) const { return std::max(clock_() - voice.startedAt, 0.0); }

bool NullAudioBackend::Playing(const Voice& voice) const {
  // The slack ends a voice that rounding leaves just short: with length 0.5, an elapsed 0.4999995
  // already counts as finished.
  return !voice.stopped && (voice.loop || Elapsed(voice) + kTimeSlack < voice.length);
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* found = Find(voice)) found->stopped = true;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* found = Find(voice)) found->volume = volume;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

double NullAudioBackend::PlayTime(VoiceId voice) const {
  const Voice* found = Find(voice);
  if (found == nullptr) return 0.0;
  const double elapsed = Elapsed(*found);
  // A loop of length 2 reports 1 after 5 seconds. The length check keeps fmod from dividing by
  // zero.
  return found->loop && found->length > 0.0f ? std::fmod(elapsed, static_cast<double>(found->length)) : elapsed;
}

float NullAudioBackend::Volume(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found != nullptr ? found->volume : 0.0f;
}

int NullAudioBackend::PlayingCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return Playing(v); }));
}

}  // namespace engine
