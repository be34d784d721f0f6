// Moving the fixed engine clock with the game.
#include "SimulatedClock.h"

#include "engine/platform/Clock.h"

#include <cmath>

namespace app {

// Keeps the engine's fixed clock in step with game time; Follow passes on new whole seconds only,
// and Skip leaves its count alone.
void SimulatedClock::StartToday() {
  const engine::LocalDateTime now = engine::Clock::Now();
  engine::Clock::SetFixed(now.Date().AddSeconds(kStartHour * 3600));
}

void SimulatedClock::Follow(double gameSeconds) {
  const auto whole = static_cast<int64_t>(std::floor(gameSeconds));
  if (whole <= followed_) return;
  // Going from 2.9 to 3.1 game seconds moves the clock by 3 - 2 = 1.
  engine::Clock::AdvanceFixed(whole - followed_);
  followed_ = whole;
}

void SimulatedClock::Skip(int64_t seconds) { engine::Clock::AdvanceFixed(seconds); }

}  // namespace app
