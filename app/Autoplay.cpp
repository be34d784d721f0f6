// The autoplay loop and its report lines.
#include "Autoplay.h"

#include "AutoPilot.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_game.h"
#include "game/ui/ViewPanel.h"

#include <optional>
#include <string>

namespace app {

namespace {

struct Outcome {
  bool win = false;
  double seconds = 0.0;
};

// As the main screen's start area does it: the main screen goes, the in-game screen comes.
void StartLevel(int level) {
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui != nullptr && ui->view_main) ui->view_main->Hide();
  if (ui != nullptr && ui->view_game) ui->view_game->Show();
  game::LevelManager::Instance()->EnterLevel(level);
}

// The result screen's plain collect: the level's gold goes to the balance, then the main screen.
void CollectResult() {
  game::GameData& data = game::GameDataManager::Instance()->gameData;
  data.SetGOLD_COUNT(data.GOLD_COUNT() + game::LevelManager::Instance()->_get_gold_count);
  game::UIMananger* const ui = game::UIMananger::Instance();
  if (ui == nullptr) return;
  if (ui->view_over) ui->view_over->Hide();
  if (ui->view_main) ui->view_main->Show();
}

// On the main screen the player spends the gold on the ship: always the cheaper of the attack and
// rate-of-fire steps, while it can be paid and the table has a next level.
void BuyUpgrades() {
  game::GameData& data = game::GameDataManager::Instance()->gameData;
  const game::PlayerConfigManager& rows = game::ConfigLoadManager::playerConfig;
  while (true) {
    const game::PlayerConfig* const atk = data.PLAYER_ATK_LV < rows.Highest() ? rows.GetData(data.PLAYER_ATK_LV) : nullptr;
    const game::PlayerConfig* const rate =
        data.PLAYER_SHOTSPEED_LV < rows.Highest() ? rows.GetData(data.PLAYER_SHOTSPEED_LV) : nullptr;
    const std::optional<game::BigInteger> atkPrice =
        atk != nullptr ? game::BigInteger::Parse(atk->atkPrice) : std::nullopt;
    const std::optional<game::BigInteger> ratePrice =
        rate != nullptr ? game::BigInteger::Parse(rate->shotPrice) : std::nullopt;
    const bool attackFirst = atkPrice && (!ratePrice || *atkPrice <= *ratePrice);
    const std::optional<game::BigInteger>& price = attackFirst ? atkPrice : ratePrice;
    if (!price || data.GOLD_COUNT() < *price) break;
    data.SetGOLD_COUNT(data.GOLD_COUNT() - *price);
    (attackFirst ? data.PLAYER_ATK_LV : data.PLAYER_SHOTSPEED_LV) += 1;
  }
  game::GameDataManager::Instance()->Save();
}

Outcome PlayLevel(engine::Engine& engine, AutoPilot& pilot, int level) {
  game::LevelManager& levels = *game::LevelManager::Instance();
  const double start = engine::Time::GameTime();
  StartLevel(level);
  while (levels.levelCache) {
    if (engine::Time::GameTime() - start > kMostSecondsPerLevel) {
      engine::Log::Warning("level {} still runs after {} s; left", level, kMostSecondsPerLevel);
      levels.ExitLevel(false, true);
      break;
    }
    pilot.Drive();
    engine.StepFrame();
  }
  pilot.Lift();
  engine.StepFrame();  // the finger's release reaches the game
  return {levels.levelSettle == game::SettleType::Win, engine::Time::GameTime() - start};
}

void PrintResult(std::FILE* out, const game::LevelManager& level, const Outcome& outcome) {
  const std::string gold = level._get_gold_count.ToString();
  std::fprintf(out, "result: %s level=%d progress=%d gold=%s boxes=%d time=%.1f\n", outcome.win ? "Win" : "Fail",
               level.levelConfig().id, level.levelProgress(), gold.c_str(), level._get_box_count, outcome.seconds);
  std::fflush(out);
}

}  // namespace

int RunAutoplay(engine::Engine& engine, LevelRange levels, bool summary, std::FILE* out) {
  AutoPilot pilot;
  engine.StepFrame();  // the scene's objects take their first frame before play
  int wins = 0;
  double total = 0.0;
  for (int level = levels.first; level <= levels.last; ++level) {
    const Outcome outcome = PlayLevel(engine, pilot, level);
    PrintResult(out, *game::LevelManager::Instance(), outcome);
    CollectResult();
    BuyUpgrades();
    wins += outcome.win ? 1 : 0;
    total += outcome.seconds;
  }
  if (summary) {
    std::fprintf(out, "summary: wins=%d/%d time=%.1f\n", wins, levels.last - levels.first + 1, total);
  }
  return 0;
}

}  // namespace app
