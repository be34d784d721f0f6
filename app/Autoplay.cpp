// The autoplay loop and its report lines.
#include "Autoplay.h"

#include "AutoPilot.h"
#include "ScreenStandIns.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"

#include <string>

namespace app {

namespace {

struct Outcome {
  bool win = false;
  double seconds = 0.0;
};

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
