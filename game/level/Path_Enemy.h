// One point of a patrol path: a child of the spawner that reports its world position once.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class Path_Enemy : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
