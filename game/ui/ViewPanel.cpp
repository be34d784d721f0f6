// Showing and hiding a panel whole.
#include "game/ui/ViewPanel.h"

#include "engine/GameObject.h"

namespace game {

void ViewPanel::Show() { GetGameObject().SetActive(true); }

void ViewPanel::Hide() { GetGameObject().SetActive(false); }

bool ViewPanel::IsShown() const { return GetGameObject().ActiveSelf(); }

}  // namespace game
