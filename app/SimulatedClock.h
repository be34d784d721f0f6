// The clock of headless autoplay runs: the real date, read once, at a fixed hour, then moved on by
// game time (and by whole days in a month run), so that one seed replays a run on any day.
#pragma once

#include <cstdint>

namespace app {

class SimulatedClock {
 public:
  static constexpr int64_t kStartHour = 9;

  // Fixes the engine clock at kStartHour of today's date; before the save is loaded or made.
  static void StartToday();
  // The clock stands at the start plus the whole game seconds played plus the skipped time.
  void Follow(double gameSeconds);
  void Skip(int64_t seconds);

 private:
  int64_t followed_ = 0;
};

}  // namespace app
