// The stand-ins for the screens' buttons.
#include "ScreenStandIns.h"

#include "engine/Input.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_game.h"
#include "game/ui/View_main.h"
#include "game/ui/View_over.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_set.h"
#include "game/ui/View_teach.h"
#include "game/ui/ViewPanel.h"

#include <optional>

namespace app {

namespace {

// Turns a tap or the back key into the one action that the open screen expects, and moves gold
// between a level's result, the player's balance and the ship. TapToPlay looks at the pages in a
// fixed order and hands the work to the free functions below it in the namespace, so each of these
// can also be called without a tap. CollectResult and BuyUpgrades change the one shared gameData
// and then save it. The screens may be missing, so their references are tested before use, while
// the data and level managers must exist.
template <typename Panel>
bool Shown(const engine::Ref<Panel>& panel) {
  return panel && panel->IsShown();
}

// The member pointer picks which price column is read, so both upgrade kinds share this lookup.
// There is no price at the table's top level, for a missing row or for text that does not parse:
// with a highest level of 50, level 49 still has a price and level 50 has none.
std::optional<game::BigInteger> Price(int32_t level, const std::string game::PlayerConfig::*column) {
  const game::PlayerConfigManager& rows = game::ConfigLoadManager::playerConfig;
  const game::PlayerConfig* const row = level < rows.Highest() ? rows.GetData(level) : nullptr;
  return row != nullptr ? game::BigInteger::Parse(row->*column) : std::nullopt;
}

}  // namespace

void StartLevel(int level) {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui != nullptr && ui->view_main) ui->view_main->Hide();
  if (ui != nullptr && ui->view_game) ui->view_game->Show();
  // The level is entered even when there are no screens to switch.
  game::LevelManager::Instance()->EnterLevel(level);
}

bool TapOpenPage() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui == nullptr) return false;
  if (Shown(ui->view_teach)) {
    ui->view_teach->ClickCallback();
    return true;
  }
  if (Shown(ui->view_revive)) {
    ui->view_revive->ClickCallback();
    return true;
  }
  return false;
}

void CollectResult() {
  game::GameDataManager& manager = *game::GameDataManager::Instance();
  game::GameData& data = manager.gameData;
  // The level's own count is not cleared here, so this must run once per result; a second call
  // would add the same gold again.
  data.SetGOLD_COUNT(data.GOLD_COUNT() + game::LevelManager::Instance()->_get_gold_count);
  // Saved before the screens are looked at, so the gold is kept even when there is no UI.
  manager.Save();
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui == nullptr) return;
  if (ui->view_over) ui->view_over->Hide();
  if (ui->view_main) ui->view_main->Show();
}

void BuyUpgrades() {
  game::GameDataManager& manager = *game::GameDataManager::Instance();
  game::GameData& data = manager.gameData;
  // Both prices are read afresh each round because the last purchase moved one of the levels. With
  // 100 gold, attack at 30 then 50, and rate at 40 then 60, it buys attack (70 left), then rate
  // (30 left), and stops at 50.
  while (true) {
    const std::optional<game::BigInteger> atkPrice = Price(data.PLAYER_ATK_LV, &game::PlayerConfig::atkPrice);
    const std::optional<game::BigInteger> ratePrice = Price(data.PLAYER_SHOTSPEED_LV, &game::PlayerConfig::shotPrice);
    // Equal prices go to attack; when one kind has no next step, the other is taken whatever it
    // costs.
    const bool attackFirst = atkPrice && (!ratePrice || *atkPrice <= *ratePrice);
    const std::optional<game::BigInteger>& price = attackFirst ? atkPrice : ratePrice;
    // The price is empty only when neither kind has a next step. If the cheaper step cannot be
    // paid, the dearer one cannot either, so the loop may end.
    if (!price || data.GOLD_COUNT() < *price) break;
    data.SetGOLD_COUNT(data.GOLD_COUNT() - *price);
    (attackFirst ? data.PLAYER_ATK_LV : data.PLAYER_SHOTSPEED_LV) += 1;
  }
  manager.Save();
}

TapToPlay::TapToPlay() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui != nullptr && ui->view_main && !game::LevelManager::Instance()->levelCache) ui->view_main->Show();
}

void TapToPlay::AfterFrame() {
  if (engine::Input::BackPressed()) Back();
  if (!engine::Input::PointerDown()) return;
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui == nullptr) return;
  // The branches exclude each other, so the press that closes the settings panel does not also
  // close a page or start a level beneath it.
  if (Shown(ui->view_set)) {
    ui->view_set->Hide();
  } else if (TapOpenPage()) {
    return;
  } else if (Shown(ui->view_over)) {
    CollectResult();
  } else if (Shown(ui->view_main) && !game::LevelManager::Instance()->levelCache) {
    StartLevel(game::GameDataManager::Instance()->gameData.UNLOCK_LEVEL_COUNT);
  }
}

void TapToPlay::Back() {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui == nullptr) return;
  // Settings come first, so that a second back press closes the panel that the first one opened.
  if (Shown(ui->view_set)) {
    ui->view_set->Hide();
  } else if (Shown(ui->view_teach)) {
    ui->view_teach->ClickCallback();
  } else if (game::LevelManager::Instance()->leveling && ui->view_set) {
    ui->view_set->Show();
  }
}

}  // namespace app
