// Headless autoplay: enters levels one after another on one save, lets the autopilot play them and
// prints one result line per level and a summary.
#pragma once

#include <cstdio>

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

// Returns the program's exit status: 0 once the levels were played, whatever their outcome.
int RunAutoplay(engine::Engine& engine, LevelRange levels, bool summary, std::FILE* out);

}  // namespace app
