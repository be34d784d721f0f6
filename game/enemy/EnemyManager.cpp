// EnemyManager's registration.
#include "game/enemy/EnemyManager.h"

namespace game {

void EnemyManager::Awake() { RegisterInstance(this); }

void EnemyManager::OnDestroy() { UnregisterInstance(this); }

}  // namespace game
