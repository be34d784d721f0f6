// The healing link: both blocks alive, shown and in reach.
#include "game/enemy/EnemyHpLine.h"

#include "engine/GameObject.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"

namespace game {

// Ties a healing block to a block it heals: Set finds both Enemy components once, and StillLinked,
// asked each frame by EnemyLink's Update, decides whether the line stays.
void EnemyHpLine::Set(engine::Transform& p_pointA, engine::Transform& p_pointB, float p_distance) {
  Link(p_pointA, p_pointB);
  _enemyA = _pointA->GetComponent<Enemy>();
  _enemyB = _pointB->GetComponent<Enemy>();
  _hpDistance = p_distance;
}

bool EnemyHpLine::StillLinked() const {
  const Enemy* a = _enemyA.Get();
  const Enemy* b = _enemyB.Get();
  // Zero hit points are enough to end the link, even while the block is still shown.
  if (a == nullptr || b == nullptr || a->hp() <= 0 || b->hp() <= 0) return false;
  if (!a->GetGameObject().ActiveInHierarchy() || !b->GetGameObject().ActiveInHierarchy()) return false;
  // Measured between the two centres, so body size plays no part.
  return EndsDistance() < _hpDistance;
}

void EnemyHpLine::Forget() {
  _enemyA = nullptr;
  _enemyB = nullptr;
}

void EnemyHpLine::ReturnToPool() { EnemyManager::Required().RecycleHpLine(this); }

}  // namespace game
