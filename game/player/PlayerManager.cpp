// PlayerManager's registration.
#include "game/player/PlayerManager.h"

namespace game {

void PlayerManager::Awake() { RegisterInstance(this); }

void PlayerManager::OnDestroy() { UnregisterInstance(this); }

}  // namespace game
