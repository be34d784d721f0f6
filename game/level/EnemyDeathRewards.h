// What a block's death pays: a box from a block of the largest size, the event's points, the gold of
// a block too small to split, and a power-up by the level's chance. It listens to the enemy manager's
// two death events; each death raises them once, so it pays once.
#pragma once

#include "engine/Behaviour.h"

namespace game {

struct EnemyDeath;
class LevelManager;

class EnemyDeathRewards : public engine::Behaviour {
 public:
  // Listens to the enemy manager, which start-up builds first.
  void Awake() override;

  // Before the block splits and shows its death: the box, the points and the gold.
  void OnEnemyDown(const EnemyDeath& p_death) const;
  // After its death effects: the power-up.
  void OnEnemyGone(const EnemyDeath& p_death) const;

 private:
  static void DropBox(const LevelManager& p_level, const EnemyDeath& p_death);
  static void DropMoney(LevelManager& p_level, const EnemyDeath& p_death);
  static void PayGold(const LevelManager& p_level, const EnemyDeath& p_death);
  static void DropProp(const LevelManager& p_level, const EnemyDeath& p_death);
};

}  // namespace game
