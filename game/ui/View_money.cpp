// The event's first stage screen.
#include "game/ui/View_money.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/data/MoneyActivite.h"

#include <fmt/format.h>

namespace game {

void View_money::Awake() {
  RegisterInstance(this);
  EventPanel::Awake();
}

void View_money::OnDestroy() { UnregisterInstance(this); }

// Nothing to exchange yet: the button says when it opens and does not react.
void View_money::Refresh(const GameData& data) {
  if (bt_get) bt_get->SetInteractable(false);
  const God* const god = God::Instance();
  if (bt_get_label && god != nullptr) {
    bt_get_label->SetText(fmt::format(fmt::runtime(god->GetString(kOpensInText)), MoneyActivite::DaysToExchange(data)));
  }
}

void View_money::PhaseEnded() {
  if (God* god = God::Instance()) god->CutActivite();
}

}  // namespace game
