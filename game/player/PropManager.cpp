// PropManager's registration.
#include "game/player/PropManager.h"

namespace game {

void PropManager::Awake() { RegisterInstance(this); }

void PropManager::OnDestroy() { UnregisterInstance(this); }

}  // namespace game
