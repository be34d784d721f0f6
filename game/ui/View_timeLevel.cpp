// The time-level panel pops in each time it opens.
#include "game/ui/View_timeLevel.h"

#include "engine/GameObject.h"
#include "game/ui/UIScaleAnimation.h"

namespace game {

void View_timeLevel::Awake() {
  ClosablePanel::Awake();
  if (engine::GameObject* panel = Widget("panel")) panel->AddComponent<UIScaleAnimation>();
}

}  // namespace game
