// Back goes to the screens' panels, topmost first.
#include "BackKey.h"

#include "game/level/LevelManager.h"
#include "game/ui/BackKeyRoute.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_set.h"

namespace app {

void BackKey() { game::RouteBackKey(game::UIMananger::Required().GetGameObject()); }

// The page may hide before the game's scene is built.
void PauseRunningLevel() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  game::LevelManager* const level = game::LevelManager::Instance();
  if (ui == nullptr || level == nullptr || !ui->view_set || ui->view_set->IsShown()) return;
  if (level->leveling) ui->view_set->Show();
}

}  // namespace app
