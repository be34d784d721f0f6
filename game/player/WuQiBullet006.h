// The black-hole bullet: blocks that touch it turn towards it, and those inside are hurt every second.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/BigInteger.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class Enemy;

class WuQiBullet006 : public engine::Behaviour {
 public:
  static constexpr float kTick = 1.0f;  // seconds between hits

  std::vector<engine::Ref<Enemy>> _enemys;
  BigInteger _atk = 0;

  void Awake() override { _enemys.reserve(16); }
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static Enemy* BlockOf(engine::Collider& other);
  engine::Routine Grind();
  // Lets go of the block if it still points at this hole.
  void Release(Enemy& block) const;
};

}  // namespace game
