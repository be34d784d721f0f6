// Marks where the hero starts, for the scene's authors; it hides itself in play.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class HeroPoint : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace game
