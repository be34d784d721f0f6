// The level's screens, shown in the order the level's steps need them.
#include "game/ui/LevelScreens.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_game.h"
#include "game/ui/View_main.h"
#include "game/ui/View_over.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_teach.h"

namespace game {
namespace {

// Turns the level manager's events into panels shown and hidden. Attach puts the component on the
// screen manager's object and subscribes the handlers; from then on the level drives them. Each
// handler reads the screen manager and its panel at the moment of the event, and does nothing when
// either is gone.
template <typename Panel>
void ShowPanel(const engine::Ref<Panel>& panel) {
  if (panel) panel->Show();
}

template <typename Panel>
void HidePanel(const engine::Ref<Panel>& panel) {
  if (panel) panel->Hide();
}

}  // namespace

void LevelScreens::Attach(UIMananger& ui) {
  LevelManager& level = LevelManager::Required();
  LevelScreens& screens = *ui.GetGameObject().AddComponent<LevelScreens>();
  // Set before the subscriptions below, since the handlers do nothing while ui_ is empty.
  screens.ui_ = &ui;
  level.event_tutorial.AddListener(Delegate<int32_t>(&screens, &LevelScreens::TutorialDue));
  level.event_revive_offer.AddListener(Delegate<int32_t>(&screens, &LevelScreens::ReviveOffered));
  level.event_level_left.AddListener(Delegate<int32_t>(&screens, &LevelScreens::LevelLeft));
  level.event_result.AddListener(Delegate<>(&screens, &LevelScreens::ResultReady), false);
}

void LevelScreens::TutorialDue(int32_t p_lv) {
  if (UIMananger* ui = ui_.Get(); ui != nullptr && ui->view_teach) ui->view_teach->SetTeach(p_lv, false);
}

void LevelScreens::ReviveOffered(int32_t p_onReviveScreen) {
  UIMananger* const ui = ui_.Get();
  if (ui == nullptr) return;
  // Nonzero brings up the revive panel; 0 makes the offer on the teach panel instead, with
  // SetTeach(2, true).
  if (p_onReviveScreen != 0) {
    ShowPanel(ui->view_revive);
  } else if (ui->view_teach) {
    ui->view_teach->SetTeach(2, true);
  }
}

void LevelScreens::LevelLeft(int32_t p_home) {
  UIMananger* const ui = ui_.Get();
  if (ui == nullptr) return;
  // The game panel goes on both ways out. With p_home 0 nothing replaces it here; the result panel
  // comes with its own event, in ResultReady.
  HidePanel(ui->view_game);
  if (p_home != 0) ShowPanel(ui->view_main);
}

void LevelScreens::ResultReady() {
  if (UIMananger* ui = ui_.Get()) ShowPanel(ui->view_over);
}

}  // namespace game
