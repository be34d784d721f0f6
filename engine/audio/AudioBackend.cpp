// The current audio backend.
#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudioBackend.h"

namespace engine {
namespace {

// Holds one process-wide backend choice: SetCurrent stores a pointer it does not own, and Current
// falls back to one shared silent backend while that pointer is null.
NullAudioBackend& Silent() {
  static NullAudioBackend backend;
  return backend;
}

AudioBackend*& Chosen() {
  static AudioBackend* chosen = nullptr;
  return chosen;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return Chosen() != nullptr ? *Chosen() : Silent(); }

void AudioBackend::SetCurrent(AudioBackend* backend) { Chosen() = backend; }

}  // namespace engine
