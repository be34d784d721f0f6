// The line a healing block draws to a block it heals, for as long as both live and stay in reach.
#pragma once

#include "engine/Ref.h"
#include "game/enemy/EnemyLink.h"

namespace game {

class Enemy;

class EnemyHpLine : public EnemyLink {
 public:
  float _hpDistance = 4.0f;

  void Set(engine::Transform& p_pointA, engine::Transform& p_pointB, float p_distance);

 protected:
  bool StillLinked() const override;
  void Forget() override;
  void ReturnToPool() override;

 private:
  engine::Ref<Enemy> _enemyA;
  engine::Ref<Enemy> _enemyB;
};

}  // namespace game
