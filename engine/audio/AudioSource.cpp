// Audio source playback through the current backend.
#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

// Drives at most one voice on the current backend, remembered by its id, where 0 means none. Play
// starts a voice from the source's own clip copy, volume changes are passed on to it, and enabling
// the component may start one. A voice that ends by itself keeps its id here, so the backend is
// asked whether it still plays.
void AudioSource::SetClip(const AudioClip* clip) {
  clip_ = clip != nullptr ? std::optional<AudioClip>(*clip) : std::nullopt;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != 0) AudioBackend::Current().SetVolume(voice_, volume_);
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("audio source on inactive '{}' cannot play", GetGameObject().Name());
    return;
  }
  if (!clip_) {
    Log::Warning("audio source on '{}' has no clip to play", GetGameObject().Name());
    return;
  }
  // Otherwise the old voice would sound on with its id overwritten, out of reach of Stop and
  // SetVolume.
  Stop();
  voice_ = AudioBackend::Current().Play(*clip_, volume_, loop_);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  AudioBackend::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && AudioBackend::Current().IsPlaying(voice_); }

float AudioSource::Time() const {
  return voice_ != 0 ? static_cast<float>(AudioBackend::Current().PlayTime(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

}  // namespace engine
