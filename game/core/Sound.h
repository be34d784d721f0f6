// One pooled effect player: plays its source once and goes back to the audio manager's pool when the clip ends.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class Sound : public engine::Behaviour {
 public:
  // Keeps the source and plays it.
  void Init(engine::AudioSource* p_source);
  // From the start; back to the pool after the clip's length (game time).
  void Play();
  void Recycle();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  engine::Ref<engine::AudioSource> _source;
};

}  // namespace game
