// Puts enemy blocks into play and takes them back, with the hit-point and buff links.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

namespace game {

class EnemyManager : public engine::Behaviour, public SingleInstance<EnemyManager> {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
