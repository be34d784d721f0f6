// What the page can ask the running game, for its tests and figures: one JSON object with the
// saved progress, whether a level runs or is paused on the settings panel, the ship's place and
// the screens shown.
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_set.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <string>

namespace {

std::string ShipPlace() {
  game::PlayerManager* const players = game::PlayerManager::Instance();
  const game::Player* const ship = players != nullptr ? players->player.Get() : nullptr;
  if (ship == nullptr) return "null";
  const engine::Vector3 p = ship->GetTransform().Position();
  return fmt::format("[{:.3f},{:.3f}]", p.x, p.z);
}

// The screens shown now, by name.
std::string ShownScreens(const game::UIMananger* ui) {
  std::string names;
  if (ui == nullptr) return "[]";
  for (int i = 0; i < ui->GetTransform().ChildCount(); ++i) {
    const engine::GameObject& screen = ui->GetTransform().GetChild(i)->GetGameObject();
    if (!screen.ActiveSelf()) continue;
    names += fmt::format("{}\"{}\"", names.empty() ? "" : ",", screen.Name());
  }
  return "[" + names + "]";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* gearfall_probe() {
  static std::string json;
  const game::GameDataManager* const data = game::GameDataManager::Instance();
  const game::LevelManager* const level = game::LevelManager::Instance();
  const game::UIMananger* const ui = game::UIMananger::Instance();
  json = fmt::format(
      R"({{"unlockedLevel":{},"gold":"{}","leveling":{},"settingsShown":{},"timeScale":{},"ship":{},"screens":{}}})",
      data != nullptr ? data->gameData.UNLOCK_LEVEL_COUNT : 0,
      data != nullptr ? data->gameData.GOLD_COUNT().ToString() : "0", level != nullptr && level->leveling,
      ui != nullptr && ui->view_set && ui->view_set->IsShown(), engine::Time::TimeScale(), ShipPlace(),
      ShownScreens(ui));
  return json.c_str();
}
