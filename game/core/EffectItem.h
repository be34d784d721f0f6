// One pooled effect object: plays its particle system or animator and hides itself when that is over.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class EffectItem : public engine::Behaviour {
 public:
  // An effect with neither a particle system nor an animator hides after this long.
  static constexpr float kDefaultDuration = 1.0f;

  // Keep the driver; Play shows it.
  void Init(engine::ParticleSystem* p_particle);
  void Init(engine::Animator* p_animator);
  // Recycles after the particle system's duration, or the animator's current state length on layer 0.
  void Play();
  void Recycle();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  float PlayDriver();

  engine::Ref<engine::ParticleSystem> _particle;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
