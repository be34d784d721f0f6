// LevelManager's registration.
#include "game/level/LevelManager.h"

namespace game {

void LevelManager::Awake() { RegisterInstance(this); }

void LevelManager::OnDestroy() { UnregisterInstance(this); }

}  // namespace game
