// The panels are walked in reverse drawing order, so a pop-up opened inside a screen answers
// before the screen it sits on.
#include "game/ui/BackKeyRoute.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/ui/ViewPanel.h"

namespace game {

bool RouteBackKey(engine::GameObject& root) {
  if (!root.ActiveSelf()) return false;
  const engine::Transform& transform = root.GetTransform();
  for (int i = transform.ChildCount() - 1; i >= 0; --i) {
    if (RouteBackKey(transform.GetChild(i)->GetGameObject())) return true;
  }
  ViewPanel* const panel = root.GetComponent<ViewPanel>();
  return panel != nullptr && panel->OnBackKey();
}

}  // namespace game
