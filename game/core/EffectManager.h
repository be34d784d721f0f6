// Plays one-shot visual effects at world positions, pooled per effect name.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

namespace game {

class EffectManager : public engine::Behaviour, public SingleInstance<EffectManager> {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
