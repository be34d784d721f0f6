// A random pick among alternative scene objects: at most one of them shows, half the time none.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Pao : public engine::Behaviour {
 public:
  static constexpr int kShowPercent = 50;

  std::vector<engine::Ref<engine::GameObject>> paos;

  void Start() override;
};

}  // namespace game
