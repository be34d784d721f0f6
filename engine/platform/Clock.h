// The local date and time with its UTC offset; the game's only way to read the wall clock.
#pragma once

#include <cstdint>

namespace engine {

// An instant and its calendar fields in local time at a fixed UTC offset.
struct LocalDateTime {
  int64_t unixSeconds = 0;
  int32_t nanoseconds = 0;
  int32_t utcOffsetSeconds = 0;         // local minus UTC: +08:00 is 28800
  int year = 1970, month = 1, day = 1;  // month and day from 1
  int hour = 0, minute = 0, second = 0;
  int dayOfWeek = 4;  // 0 = Sunday ... 6 = Saturday; 1970-01-01 was a Thursday

  static LocalDateTime FromUnix(int64_t unixSeconds, int32_t nanoseconds, int32_t utcOffsetSeconds);
  // Keeps the offset: a daylight-saving change in between is not applied.
  LocalDateTime AddSeconds(int64_t seconds) const;
  // Local midnight of the same day, same offset.
  LocalDateTime Date() const;

  bool operator==(const LocalDateTime&) const = default;
};

class Clock {
 public:
  // The real local time, unless tests have fixed it.
  static LocalDateTime Now();
  static void SetFixed(const LocalDateTime& now);
  // Moves the fixed time on; the clock must be fixed.
  static void AdvanceFixed(int64_t seconds);
  static void UseSystem();
};

}  // namespace engine
