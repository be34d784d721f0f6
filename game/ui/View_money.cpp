// The event's first stage screen.
#include "game/ui/View_money.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameStrings.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_yamaxun.h"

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
  if (bt_get_label) {
    bt_get_label->SetText(fmt::format(fmt::runtime(GetString(kOpensInText)), MoneyActivite::DaysToExchange(data)));
  }
}

bool View_money::ShowsCurrentStage(const GameData& data) const { return data.activiteType() == 0; }

// The player watching the end goes straight on to the exchange stage, with its word on the reset.
void View_money::PhaseEnded() {
  GameDataManager& manager = GameDataManager::Required();
  MoneyActivite::CutActivite(manager);
  const UIMananger& ui = UIMananger::Required();
  if (!ui.view_yaMaXun || manager.gameData.activiteType() != 1) return;
  Hide();
  ui.view_yaMaXun->Show(false);
}

}  // namespace game
