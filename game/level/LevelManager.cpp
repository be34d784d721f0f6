// LevelManager's registration and counters.
#include "game/level/LevelManager.h"

namespace game {

void LevelManager::Awake() { RegisterInstance(this); }

void LevelManager::OnDestroy() { UnregisterInstance(this); }

void LevelManager::AddGold(const BigInteger& p_count) {
  _get_gold_count += p_count;
  event_get_gold_count.SendEvent();
}

}  // namespace game
