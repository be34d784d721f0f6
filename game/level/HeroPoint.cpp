// The marker is only seen in the scene files.
#include "game/level/HeroPoint.h"

#include "engine/GameObject.h"

namespace game {

void HeroPoint::Awake() { GetGameObject().SetActive(false); }

}  // namespace game
