// The autoplay loop and its report lines.
#include "Autoplay.h"

#include <utility>

#include "SimulatedClock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/platform/MemoryUse.h"
#include "engine/platform/Random.h"
#include "game/data/GameDataManager.h"
#include "game/player/ShipUpgrades.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"

#include <optional>
#include <string>

namespace app {

namespace {

// Enough for the result's collect button (2 s) and the flight of its coins.
constexpr double kSettleSeconds = 8.0;
constexpr int64_t kDaySeconds = 24 * 3600;
// Between two days of a month run the clock also moves on 1 to 6 hours, so days are sometimes missed.
constexpr int kLeastExtraHours = 1;
constexpr int kMostExtraHours = 7;  // exclusive

struct LevelRun {
  bool running = false;
  double start = 0.0;
};

struct Tally {
  int plays = 0;
  int wins = 0;
  double seconds = 0.0;
};

void PrintResult(std::FILE* out, const game::LevelManager& level, double seconds) {
  const std::string gold = level._get_gold_count.ToString();
  std::fprintf(out, "result: %s level=%d progress=%d gold=%s boxes=%d time=%.1f\n",
               level.levelSettle == game::SettleType::Win ? "Win" : "Fail", level.levelConfig().id,
               level.levelProgress(), gold.c_str(), level._get_box_count, seconds);
  std::fflush(out);
}

void PrintEconomy(std::FILE* out, const game::LevelManager& level) {
  const game::GameData& data = game::GameDataManager::Required().gameData;
  // The ship upgrade the bot buys next.
  const std::optional<game::ShipUpgrades::Offer> next = game::ShipUpgrades().Cheaper(data);
  const std::string gold = level._get_gold_count.ToString();
  const std::string held = data.GOLD_COUNT().ToString();
  const std::string price = next ? next->price.ToString() : "none";
  std::fprintf(out, "economy: level=%d gold=%s held=%s atk_lv=%d shot_lv=%d next=%s\n", level.levelConfig().id,
               gold.c_str(), held.c_str(), data.PLAYER_ATK_LV, data.PLAYER_SHOTSPEED_LV, price.c_str());
  std::fflush(out);
}

// Taken at the same point of every level's end, so that one run's lines compare: the level is
// cleared, and what its busiest moment needed is given back as the next entry would.
void PrintMemory(std::FILE* out, engine::Engine& engine, int played) {
  engine.ReleaseSpareMemory();
  const engine::MemoryUse use = engine::MeasureMemory();
  std::fprintf(out, "memory: played=%d resident_kb=%zu heap_kb=%zu objects=%d\n", played, use.residentBytes / 1024,
               use.heapBytes / 1024, engine.GetScene().ObjectCount());
  std::fflush(out);
}

// What the run prints beside the result lines.
struct Reports {
  bool economy = false;
  bool memory = false;
};

// The player and the clock, frame by frame.
class Session {
 public:
  explicit Session(engine::Engine& engine, Autoplayer player = {}, Reports reports = {})
      : engine_(engine), player_(std::move(player)), reports_(reports) {}
  Autoplayer& player() { return player_; }
  SimulatedClock& clock() { return clock_; }

  void Frame() {
    player_.BeforeFrame();
    engine_.StepFrame();
    clock_.Follow(engine::Time::GameTime());
  }

  // Plays until the next level ends and prints its line: a win or not; none when the bot is stuck.
  std::optional<bool> PlayOneLevel(std::FILE* out, Tally& tally) {
    game::LevelManager& level = game::LevelManager::Required();
    LevelRun run;
    const double waitFrom = engine::Time::GameTime();
    while (!engine_.QuitRequested()) {
      Frame();
      if (player_.bot().Stuck()) return std::nullopt;
      const double now = engine::Time::GameTime();
      if (!run.running && now - waitFrom > kMostSecondsPerLevel) {
        engine::Log::Error("the bot started no level in {} s on the main screen", kMostSecondsPerLevel);
        return std::nullopt;
      }
      if (level.levelCache && !run.running) run = {true, now};
      if (run.running && level.levelCache && now - run.start > kMostSecondsPerLevel) {
        engine::Log::Warning("level {} still runs after {} s; left", level.levelConfig().id, kMostSecondsPerLevel);
        level.ExitLevel(false, true);
      }
      if (!run.running || level.levelCache) continue;
      PrintResult(out, level, now - run.start);
      if (reports_.economy) PrintEconomy(out, level);
      const bool win = level.levelSettle == game::SettleType::Win;
      ++tally.plays;
      if (reports_.memory) PrintMemory(out, engine_, tally.plays);
      tally.wins += win ? 1 : 0;
      tally.seconds += now - run.start;
      return win;
    }
    return false;  // stopped: the run ends as it stands
  }

  // The last result is taken back to the main screen, and its coins land (credited and saved).
  void Settle() {
    player_.bot().SetResting(true);
    const double settle = engine::Time::GameTime() + kSettleSeconds;
    while (engine::Time::GameTime() < settle && !engine_.QuitRequested()) Frame();
  }

 private:
  engine::Engine& engine_;
  Autoplayer player_;
  SimulatedClock clock_;
  Reports reports_;
};

}  // namespace

Autoplayer::Autoplayer(PilotProfile profile, uint64_t gameSeed)
    : pilot_(profile == PilotProfile::Casual ? std::optional<CasualHand>(CasualHand(gameSeed)) : std::nullopt) {}

void Autoplayer::BeforeFrame() {
  if (bot_.Drive()) {
    pilot_.Lift();
    return;
  }
  if (game::LevelManager::Required().levelCache) pilot_.Drive();
}

int RunAutoplay(engine::Engine& engine, LevelRange levels, bool summary, std::FILE* out,
                const AutoplayOptions& options) {
  game::GameData& data = game::GameDataManager::Required().gameData;
  if (data.UNLOCK_LEVEL_COUNT < levels.first) data.UNLOCK_LEVEL_COUNT = levels.first;
  Autoplayer player(options.profile, options.seed);
  player.bot().SetBuying(options.buying);
  Session session(engine, std::move(player), {options.economy, options.memory});
  Tally tally;
  int lossesInRow = 0;
  while (data.UNLOCK_LEVEL_COUNT <= levels.last && lossesInRow < options.tries && !engine.QuitRequested()) {
    const std::optional<bool> win = session.PlayOneLevel(out, tally);
    if (!win) return 1;
    lossesInRow = *win ? 0 : lossesInRow + 1;
  }
  session.Settle();
  if (summary) std::fprintf(out, "summary: wins=%d/%d time=%.1f\n", tally.wins, tally.plays, tally.seconds);
  return 0;
}

int RunMonth(engine::Engine& engine, MonthPlan plan, std::FILE* out) {
  const game::GameData& data = game::GameDataManager::Required().gameData;
  Session session(engine, {}, {.memory = plan.memory});
  session.player().bot().rewards().SetLivingAMonth(true);
  Tally tally;
  for (int day = 1; day <= plan.days && !engine.QuitRequested(); ++day) {
    session.player().bot().SetResting(false);
    for (int i = 0; i < plan.levelsPerDay && !engine.QuitRequested(); ++i) {
      if (!session.PlayOneLevel(out, tally)) return 1;
    }
    session.Settle();
    const std::string gold = data.GOLD_COUNT().ToString();
    std::fprintf(out, "day: %d gold=%s boxes=%d weapons=%zu level=%d\n", day, gold.c_str(), data.BOX_COUNT(),
                 data.FUWUQI_POOL.size(), data.UNLOCK_LEVEL_COUNT);
    std::fflush(out);
    const int extraHours = engine::Random::Range(kLeastExtraHours, kMostExtraHours);
    session.clock().Skip(kDaySeconds + extraHours * int64_t{3600});
  }
  const std::string gold = data.GOLD_COUNT().ToString();
  std::fprintf(out, "summary: days=%d wins=%d/%d time=%.1f gold=%s level=%d\n", plan.days, tally.wins, tally.plays,
               tally.seconds, gold.c_str(), data.UNLOCK_LEVEL_COUNT);
  return 0;
}

}  // namespace app
