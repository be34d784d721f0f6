// The slowing link: block and ship alive, shown and in reach.
#include "game/enemy/EnemyBuffLine.h"

#include "engine/GameObject.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"
#include "game/player/Player.h"

namespace game {

// Ties a slowing block to the ship it slows: Set finds both owners once, then EnemyLink's Update
// asks StillLinked each frame and recycles the line at the first false.
void EnemyBuffLine::Set(engine::Transform& p_pointA, engine::Transform& p_pointB, float p_distance) {
  Link(p_pointA, p_pointB);
  _enemyA = _pointA->GetComponent<Enemy>();
  _player = _pointB->GetComponentInParent<Player>();
  _distance = p_distance;
}

bool EnemyBuffLine::StillLinked() const {
  const Enemy* block = _enemyA.Get();
  const Player* ship = _player.Get();
  // An end with no Enemy, or outside any Player, gives null here and drops the link.
  if (block == nullptr || ship == nullptr || block->hp() <= 0 || ship->hp() <= 0) return false;
  if (!block->GetGameObject().ActiveInHierarchy() || !ship->GetGameObject().ActiveInHierarchy()) return false;
  // Strict: at a reach of 4, ends exactly 4 apart lose the line.
  return EndsDistance() < _distance;
}

void EnemyBuffLine::Forget() {
  _enemyA = nullptr;
  _player = nullptr;
}

void EnemyBuffLine::ReturnToPool() { EnemyManager::Required().RecycleBuffLine(this); }

}  // namespace game
