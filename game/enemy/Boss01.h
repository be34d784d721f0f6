// The first boss: walks to the ship, calls in a fan of blocks and strikes with a short blast.
#pragma once

#include "game/enemy/PowerBoss.h"

namespace game {

class Boss01 : public PowerBoss {
 public:
  void Update() override;

 protected:
  engine::Routine AI() override;
  std::string_view ComeSound() const override { return "B01_1"; }
  std::string_view DeathSound() const override { return "B01_4"; }
};

}  // namespace game
