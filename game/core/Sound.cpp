// An effect player's play and its scheduled return to the pool.
#include "game/core/Sound.h"

#include "engine/audio/AudioSource.h"
#include "game/core/AudioManager.h"

namespace game {

// Init starts playback and Play schedules Recycle by name, so the name listed here must match the
// one given to Invoke.
std::span<const engine::Operation> Sound::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"Recycle", &engine::CallOperation<&Sound::Recycle>}};
  return kOperations;
}

void Sound::Init(engine::AudioSource* p_source) {
  _source = p_source;
  Play();
}

void Sound::Play() {
  if (!_source) return;
  _source->Play();
  const engine::AudioClip* clip = _source->Clip();
  Invoke("Recycle", clip != nullptr ? clip->length : 0.0f);
}

void Sound::Recycle() {
  // Without this, a sound recycled early would be handed to the pool again when its timer ran out.
  CancelInvoke("Recycle");
  AudioManager::Required().Recycle(*this);
}

}  // namespace game
