// The autoplay loop and its report lines.
#include "Autoplay.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/data/GameDataManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"

#include <string>

namespace app {

namespace {

// Enough for the result's collect button (2 s) and the flight of its coins.
constexpr double kSettleSeconds = 8.0;

struct LevelRun {
  bool running = false;
  double start = 0.0;
};

void PrintResult(std::FILE* out, const game::LevelManager& level, double seconds) {
  const std::string gold = level._get_gold_count.ToString();
  std::fprintf(out, "result: %s level=%d progress=%d gold=%s boxes=%d time=%.1f\n",
               level.levelSettle == game::SettleType::Win ? "Win" : "Fail", level.levelConfig().id,
               level.levelProgress(), gold.c_str(), level._get_box_count, seconds);
  std::fflush(out);
}

}  // namespace

void Autoplayer::BeforeFrame() {
  const game::LevelManager* const level = game::LevelManager::Instance();
  if (bot_.Drive()) {
    pilot_.Lift();
    return;
  }
  if (level != nullptr && level->levelCache) pilot_.Drive();
}

int RunAutoplay(engine::Engine& engine, LevelRange levels, bool summary, std::FILE* out) {
  game::GameDataManager& manager = *game::GameDataManager::Instance();
  game::GameData& data = manager.gameData;
  if (data.UNLOCK_LEVEL_COUNT < levels.first) data.UNLOCK_LEVEL_COUNT = levels.first;
  game::LevelManager& level = *game::LevelManager::Instance();
  Autoplayer player;
  LevelRun run;
  int plays = 0;
  int wins = 0;
  int lossesInRow = 0;
  double total = 0.0;
  while (data.UNLOCK_LEVEL_COUNT <= levels.last && lossesInRow < kTriesPerLevel && !engine.QuitRequested()) {
    player.BeforeFrame();
    engine.StepFrame();
    if (player.bot().Stuck()) return 1;
    const double now = engine::Time::GameTime();
    if (level.levelCache && !run.running) run = {true, now};
    if (run.running && level.levelCache && now - run.start > kMostSecondsPerLevel) {
      engine::Log::Warning("level {} still runs after {} s; left", level.levelConfig().id, kMostSecondsPerLevel);
      level.ExitLevel(false, true);
    }
    if (!run.running || level.levelCache) continue;
    run.running = false;
    PrintResult(out, level, now - run.start);
    const bool win = level.levelSettle == game::SettleType::Win;
    ++plays;
    wins += win ? 1 : 0;
    lossesInRow = win ? 0 : lossesInRow + 1;
    total += now - run.start;
  }
  // The last result is taken back to the main screen, and its coins land (credited and saved).
  player.bot().SetResting(true);
  const double settle = engine::Time::GameTime() + kSettleSeconds;
  while (engine::Time::GameTime() < settle && !engine.QuitRequested()) {
    player.BeforeFrame();
    engine.StepFrame();
  }
  if (summary) std::fprintf(out, "summary: wins=%d/%d time=%.1f\n", wins, plays, total);
  return 0;
}

}  // namespace app
