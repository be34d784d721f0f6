// An effect's play, its scheduled recycle and its return to the effect manager.
#include "game/core/EffectItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EffectManager.h"

namespace game {

// Runs one showing of a pooled effect: Play starts the driver and schedules Recycle by name, and
// Recycle hands the object back to the manager's pool. The name in this table is the one Invoke
// and CancelInvoke pass.
std::span<const engine::Operation> EffectItem::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"Recycle", &engine::CallOperation<&EffectItem::Recycle>}};
  return kOperations;
}

void EffectItem::Init(engine::ParticleSystem* p_particle) { _particle = p_particle; }

void EffectItem::Init(engine::Animator* p_animator) {
  _animator = p_animator;
  if (!_animator) {
    engine::Log::Warning("effect '{}' has neither a particle system nor an animator; it hides after {} s",
                         GetGameObject().Name(), kDefaultDuration);
  }
}

void EffectItem::Play() {
  // Drops a recycle left from an earlier Play, which would cut this showing short.
  CancelInvoke("Recycle");
  Invoke("Recycle", PlayDriver());
}

// Starts the driver and returns how long it shows.
float EffectItem::PlayDriver() {
  if (_particle) {
    _particle->Play(true);
    return _particle->Duration();
  }
  if (_animator) {
    _animator->Play(_animator->CurrentStateName(0));
    return _animator->CurrentStateLength(0);
  }
  return kDefaultDuration;
}

void EffectItem::Recycle() {
  // A direct call, as in EffectManager::Reserve, can come before the scheduled one; left pending,
  // that would pool the effect twice.
  CancelInvoke("Recycle");
  if (_particle) _particle->Stop(true);
  EffectManager::Required().Recycle(*this);
}

}  // namespace game
