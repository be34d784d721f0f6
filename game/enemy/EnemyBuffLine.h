// The line a slowing block draws to the ship, for as long as both live and stay in reach.
#pragma once

#include "engine/Ref.h"
#include "game/enemy/EnemyLink.h"

namespace game {

class Enemy;
class Player;

class EnemyBuffLine : public EnemyLink {
 public:
  float _distance = 4.0f;

  // p_pointB is the ship's hit body.
  void Set(engine::Transform& p_pointA, engine::Transform& p_pointB, float p_distance);

 protected:
  bool StillLinked() const override;
  void Forget() override;
  void ReturnToPool() override;

 private:
  engine::Ref<Enemy> _enemyA;
  engine::Ref<Player> _player;
};

}  // namespace game
