// One level from entry to exit: progress, the end check, hits, revives, win and loss.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

namespace game {

class LevelManager : public engine::Behaviour, public SingleInstance<LevelManager> {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
