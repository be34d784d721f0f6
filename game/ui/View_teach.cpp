// A tutorial page stops the game clock while it is read.
#include "game/ui/View_teach.h"

#include "engine/Time.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_revive.h"

namespace game {

void View_teach::SetTeach(int32_t p_page, bool p_revive) {
  page_ = p_page;
  revive_ = p_revive;
  Show();
  engine::Time::SetTimeScale(0.0f);
}

void View_teach::Close() {
  if (!IsShown()) return;
  Hide();
  engine::Time::SetTimeScale(1.0f);
  if (!revive_) return;
  revive_ = false;
  if (UIMananger* ui = UIMananger::Instance(); ui != nullptr && ui->view_revive) ui->view_revive->Show();
}

}  // namespace game
