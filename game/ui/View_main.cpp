// The main screen's start line, refreshed each time it is shown.
#include "game/ui/View_main.h"

#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"

#include <fmt/format.h>

namespace game {

void View_main::OnEnable() {
  const God* const god = God::Instance();
  const GameDataManager* const data = GameDataManager::Instance();
  if (!text_start || god == nullptr || data == nullptr) return;
  text_start->SetText(fmt::format(fmt::runtime(god->GetString(kStartText)), data->gameData.UNLOCK_LEVEL_COUNT));
}

}  // namespace game
