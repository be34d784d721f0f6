// Builds and pools the player's ships and fits the equipped auxiliary weapon.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

namespace game {

class PlayerManager : public engine::Behaviour, public SingleInstance<PlayerManager> {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
