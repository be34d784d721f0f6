// AudioManager's registration.
#include "game/core/AudioManager.h"

namespace game {

void AudioManager::Awake() { RegisterInstance(this); }

void AudioManager::OnDestroy() { UnregisterInstance(this); }

}  // namespace game
