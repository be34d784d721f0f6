// Fixes the engine clock for one test (local time at +08:00 unless told otherwise) and lets it run again after.
#pragma once

#include "engine/platform/Clock.h"

#include <cstdint>

namespace game {

class FixedClock {
 public:
  // 2019-10-09T14:03:07.5 at +08:00 by default.
  explicit FixedClock(int64_t unixSeconds = 1570600987, int32_t nanoseconds = 500'000'000,
                      int32_t utcOffsetSeconds = 8 * 3600) {
    engine::Clock::SetFixed(engine::LocalDateTime::FromUnix(unixSeconds, nanoseconds, utcOffsetSeconds));
  }
  ~FixedClock() { engine::Clock::UseSystem(); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

}  // namespace game
