// OpenAL device, sources and buffers behind the engine's voices.
#include "engine/backend/OpenAlBackend.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Silence is stored coarsely: 8-bit samples at 1 kHz keep a long sample-less music clip small.
constexpr ALsizei kSilenceRate = 1000;
// Unsigned 8-bit samples swing around 128; a buffer of zeros would sit at the lowest level
// instead.
constexpr std::uint8_t kSilentSample = 128;
// Bounds the memory of one silent clip: 600 seconds at 1 kHz are 600,000 bytes.
constexpr float kLongestSilence = 600.0f;  // seconds

bool SourcePlaying(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

// Exists only when both handles are valid and the context is current; while device_ is null, the
// voice calls go to silent_ instead.
struct OpenAlBackend::Device {
  ALCdevice* device;
  ALCcontext* context;
};

OpenAlBackend::OpenAlBackend(const std::string& deviceName) {
  // A null name asks OpenAL for its default device.
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
  if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
    Log::Warning("sound: no audio device{}{}; playing silently", deviceName.empty() ? "" : " named ", deviceName);
    return;
  }
  device_ = std::make_unique<Device>(Device{device, context});
}

OpenAlBackend::~OpenAlBackend() {
  if (!device_) return;
  // Sources go before buffers, since OpenAL will not delete a buffer still attached to a source,
  // and the context goes last because these calls need it.
  for (const Voice& voice : voices_) {
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
  }
  for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(device_->context);
  alcCloseDevice(device_->device);
}

// Returns 0 when nothing plays: the clip was refused or no voice is free.
VoiceId OpenAlBackend::Play(const AudioClip& clip, float volume, bool loop) {
  if (!device_) return silent_.Play(clip, volume, loop);
  const ALuint buffer = BufferFor(clip);
  if (buffer == 0) return 0;
  Voice* voice = FreeVoice();
  if (voice == nullptr) {
    if (!reportedBusy_) {
      Log::Warning("sound: all {} voices are busy; '{}' and later sounds are dropped", kMaxVoices, clip.name);
    }
    reportedBusy_ = true;
    return 0;
  }
  const ALuint source = voice->source;
  // OpenAL accepts a new buffer only on a source that is neither playing nor paused.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, volume);
  // Plain 2D sound: the source sits on the listener.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcePlay(source);
  // Makes ids from the slot's earlier sounds stale: if slot 2 goes from generation 3 to 4, an id
  // holding 3 no longer finds the source and cannot stop the new sound.
  ++voice->generation;
  return VoiceIds::Make(static_cast<size_t>(voice - voices_.data()), voice->generation);
}

// Reuses a source that has finished before making another, up to kMaxVoices. The pointer holds
// only until voices_ grows again.
OpenAlBackend::Voice* OpenAlBackend::FreeVoice() {
  const auto idle =
      std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !SourcePlaying(v.source); });
  if (idle != voices_.end()) return &*idle;
  if (voices_.size() >= static_cast<size_t>(kMaxVoices)) return nullptr;
  ALuint source = 0;
  // Clears any older error, so the check below speaks for alGenSources alone.
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  return &voices_.emplace_back(Voice{source, 0});
}

// Uploads each sound once and keeps it until the backend is destroyed. Sampled clips match by
// sample pointer, not by content; silent ones share a buffer when their rounded lengths agree.
unsigned int OpenAlBackend::BufferFor(const AudioClip& clip) {
  const bool sampled = !clip.Samples().empty();
  const float silentSeconds = clip.length > 0.0f ? std::min(clip.length, kLongestSilence) : 0.0f;
  // At 1 kHz a millisecond is one sample of one byte, so 2.5 seconds become 2500 bytes. A length
  // of zero or less still gives one sample, never an empty buffer.
  const int silentMilliseconds = sampled ? 0 : std::max(1, static_cast<int>(std::lround(silentSeconds * 1000.0f)));
  const auto known = std::find_if(buffers_.begin(), buffers_.end(), [&](const Buffer& b) {
    return sampled ? b.samples == clip.samples : b.samples == nullptr && b.silentMilliseconds == silentMilliseconds;
  });
  if (known != buffers_.end()) return known->name;
  ALuint name = 0;
  alGetError();
  alGenBuffers(1, &name);
  if (sampled) {
    const std::vector<std::int16_t>& samples = clip.Samples();
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(std::int16_t));
    alBufferData(name, AL_FORMAT_MONO16, samples.data(), bytes, clip.sampleRate);
  } else {
    const std::vector<std::uint8_t> silence(static_cast<size_t>(silentMilliseconds), kSilentSample);
    alBufferData(name, AL_FORMAT_MONO8, silence.data(), static_cast<ALsizei>(silence.size()), kSilenceRate);
  }
  // A refused clip is remembered as buffer 0, so that it is reported once.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &name);
    name = 0;
    Log::Warning("sound: OpenAL refuses the samples of clip '{}' ({} Hz); not played", clip.name, clip.sampleRate);
  }
  buffers_.push_back({sampled ? clip.samples : nullptr, silentMilliseconds, name});
  return name;
}

// Gives 0 for an id whose slot does not exist or has since been reused, which the callers treat as
// nothing to do.
unsigned int OpenAlBackend::Source(VoiceId voice) const {
  const size_t slot = VoiceIds::SlotOf(voice);
  if (slot >= voices_.size() || voices_[slot].generation != VoiceIds::GenerationOf(voice)) return 0;
  return voices_[slot].source;
}

void OpenAlBackend::Stop(VoiceId voice) {
  if (!device_) return silent_.Stop(voice);
  if (const ALuint source = Source(voice)) alSourceStop(source);
}

void OpenAlBackend::SetVolume(VoiceId voice, float volume) {
  if (!device_) return silent_.SetVolume(voice, volume);
  if (const ALuint source = Source(voice)) alSourcef(source, AL_GAIN, volume);
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
  if (!device_) return silent_.IsPlaying(voice);
  const ALuint source = Source(voice);
  return source != 0 && SourcePlaying(source);
}

double OpenAlBackend::PlayTime(VoiceId voice) const {
  if (!device_) return silent_.PlayTime(voice);
  if (!IsPlaying(voice)) return 0.0;
  ALfloat seconds = 0.0f;
  // The position within the buffer, so a looping voice starts again from 0 on each round.
  alGetSourcef(Source(voice), AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlBackend::SetMuted(bool muted) {
  // The listener's gain scales the whole mix and leaves each source's own gain alone, so unmuting
  // restores the levels and Volume reads the same while muted.
  if (device_ != nullptr) alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

float OpenAlBackend::Volume(VoiceId voice) const {
  if (!device_) return silent_.Volume(voice);
  if (!IsPlaying(voice)) return 0.0f;
  ALfloat gain = 0.0f;
  alGetSourcef(Source(voice), AL_GAIN, &gain);
  return gain;
}

}  // namespace engine
