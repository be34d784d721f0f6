// The slow-motion overlay's clock speed.
#include "game/ui/View_gameblack.h"

#include "engine/Time.h"

namespace game {

void View_gameblack::OnEnable() { engine::Time::SetTimeScale(kSlowClock); }

void View_gameblack::OnDisable() { engine::Time::SetTimeScale(1.0f); }

}  // namespace game
