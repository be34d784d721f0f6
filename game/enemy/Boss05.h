// The fifth boss: stands for its first seconds awake and then hunts the ship like any old block,
// calls in a fan of blocks and strikes with a long blast.
#pragma once

#include "game/enemy/PowerBoss.h"

namespace game {

class Boss05 : public PowerBoss {
 protected:
  engine::Routine AI() override;
  std::string_view ComeSound() const override { return ""; }
  std::string_view DeathSound() const override { return "B05_4"; }
};

}  // namespace game
