// Back: through the same handlers as the screens' own taps.
#include "BackKey.h"

#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_game.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_set.h"
#include "game/ui/View_teach.h"

namespace app {

void BackKey() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui == nullptr) return;
  // The reward pop-up lies over every other screen; back closes it as a tap does.
  if (ui->view_geWuQi && ui->view_geWuQi->IsShown()) {
    ui->view_geWuQi->ClickCallback();
  } else if (ui->view_set && ui->view_set->IsShown()) {
    ui->view_set->Hide();
  } else if (ui->view_teach && ui->view_teach->IsShown()) {
    ui->view_teach->ClickCallback();
  } else {
    PauseRunningLevel();
  }
}

void PauseRunningLevel() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  game::LevelManager* const level = game::LevelManager::Instance();
  if (ui == nullptr || level == nullptr || !ui->view_set || ui->view_set->IsShown()) return;
  if (level->leveling) ui->view_set->Show();
}

}  // namespace app
