// EffectManager's registration.
#include "game/core/EffectManager.h"

namespace game {

void EffectManager::Awake() { RegisterInstance(this); }

void EffectManager::OnDestroy() { UnregisterInstance(this); }

}  // namespace game
