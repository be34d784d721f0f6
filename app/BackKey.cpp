// Back goes to the screens' panels, topmost first.
#include "BackKey.h"

#include "game/ui/BackKeyRoute.h"
#include "game/ui/UIMananger.h"

namespace app {

void BackKey() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui != nullptr) game::RouteBackKey(ui->GetGameObject());
}

}  // namespace app
