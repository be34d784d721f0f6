// Keeps the power-ups of a level: the pool to draw from and the power-ups in play.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

namespace game {

class PropManager : public engine::Behaviour, public SingleInstance<PropManager> {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
