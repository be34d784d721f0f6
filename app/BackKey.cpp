// Back: through the same handlers as the screens' own taps.
#include "BackKey.h"

#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_game.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_lottery.h"
#include "game/ui/View_main.h"
#include "game/ui/View_set.h"
#include "game/ui/View_teach.h"

namespace app {

namespace {

// The login reward, the lottery (not while it turns) and the idle-income dialog close as their
// close buttons do.
bool BackClosesRewardOverTime(game::UIMananger& ui) {
  if (ui.view_loginReward && ui.view_loginReward->IsShown()) {
    ui.view_loginReward->ClickCloseCallback();
  } else if (ui.view_lottery && ui.view_lottery->IsShown()) {
    ui.view_lottery->ClickCloseCallback();
  } else if (ui.view_main && ui.view_main->view_MeiRiShouYi && ui.view_main->view_MeiRiShouYi->ActiveInHierarchy()) {
    ui.view_main->ClickCloseShouYiCallback();
  } else {
    return false;
  }
  return true;
}

}  // namespace

void BackKey() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui == nullptr) return;
  // The reward pop-up lies over every other screen; back closes it as a tap does.
  if (ui->view_geWuQi && ui->view_geWuQi->IsShown()) {
    ui->view_geWuQi->ClickCallback();
  } else if (BackClosesRewardOverTime(*ui)) {
  } else if (ui->view_set && ui->view_set->IsShown()) {
    ui->view_set->Hide();
  } else if (ui->view_teach && ui->view_teach->IsShown()) {
    ui->view_teach->ClickCallback();
  } else if (game::LevelManager::Instance()->leveling && ui->view_set) {
    ui->view_set->Show();
  }
}

}  // namespace app
