// Autoplay: the built-in player plays the game from its screens, as a person would: the logo, the
// main screen's upgrades and start, the level (the autopilot steers), the result's collect, and
// round again. Headless runs print one result line per level played and a summary.
#pragma once

#include "AutoPilot.h"
#include "ScreenBot.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

struct LevelRange {
  int first = 1;
  int last = 1;
};

// Longer than any level should last; a level still running then is left as a failure.
inline constexpr double kMostSecondsPerLevel = 900.0;
// A level lost this many times in a row ends the run: the bot cannot get further.
inline constexpr int kTriesPerLevel = 2;

// How the built-in player steers: the autopilot's own perfect finger, or a casual player's hand.
enum class PilotProfile { Expert, Casual };

// The player's hands: the screens first, the ship while a level runs and no screen wants a tap.
class Autoplayer {
 public:
  Autoplayer() = default;
  // The casual hand draws from the game's seed through a stream of its own.
  Autoplayer(PilotProfile profile, uint64_t gameSeed);

  // Before each frame.
  void BeforeFrame();
  ScreenBot& bot() { return bot_; }

 private:
  AutoPilot pilot_;
  ScreenBot bot_;
};

// A month of play: `days` days of `levelsPerDay` levels each, the clock a day and some hours on
// between days.
struct MonthPlan {
  int days = 30;
  int levelsPerDay = 5;
  bool memory = false;  // a memory line after each result line (see AutoplayOptions)
};

struct AutoplayOptions {
  PilotProfile profile = PilotProfile::Expert;
  uint64_t seed = 1;  // the game's seed
  int tries = kTriesPerLevel;
  // After each result line, "economy: level=<id> gold=<level's gold> held=<gold held> atk_lv=<A>
  // shot_lv=<S> next=<price of the cheaper ship upgrade>" (held and levels as the level was played).
  bool economy = false;
  bool buying = true;  // false: the bot buys no upgrades (but a tutorial's), as a new player who plays at once
  // After each result line, "memory: played=<levels played> resident_kb=<K> heap_kb=<H> objects=<N>", read
  // between levels once the spare memory is given back, as the next level's entry does.
  bool memory = false;
};

// Plays from the main screen until level `levels.last` is won (a save below `levels.first` is moved
// on to it first); a level lost `options.tries` times in a row ends the run. Returns the program's
// exit status: 0 once the run ended, whatever the outcomes; 1 when the bot could not get on.
int RunAutoplay(engine::Engine& engine, LevelRange levels, bool summary, std::FILE* out,
                const AutoplayOptions& options = {});
// Lives the month on the simulated clock, taking the rewards over time each day; one line per day
// ("day: <N> gold=<G> boxes=<B> weapons=<W> level=<L>") and a summary. The exit status as above.
int RunMonth(engine::Engine& engine, MonthPlan plan, std::FILE* out);

}  // namespace app
