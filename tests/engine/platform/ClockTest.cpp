// Calendar fields at UTC offsets, day arithmetic, and the fixed clock used by tests.
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

// Checks the conversion from Unix seconds and a UTC offset to calendar fields, and the operations
// around it, against dates worked out in advance. FieldsOf reduces a time to its calendar part, so
// that one comparison covers it all; Unix seconds, nanoseconds and offset are checked apart. The
// last test replaces the process-wide clock and hands it back.
constexpr int32_t kPlus8 = 8 * 3600;
constexpr int32_t kMinus5 = -5 * 3600;

struct Fields {
  int year, month, day, hour, minute, second, dayOfWeek;
  bool operator==(const Fields&) const = default;
};

Fields FieldsOf(const LocalDateTime& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.dayOfWeek}; }

// GoogleTest uses this to print both sides when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Fields& f) {
  return out << f.year << "-" << f.month << "-" << f.day << " " << f.hour << ":" << f.minute << ":" << f.second
             << " weekday " << f.dayOfWeek;
}

}  // namespace

TEST(Clock, FromUnixGivesLocalCalendarFields) {
  struct Case {
    int64_t unixSeconds;
    int32_t offset;
    Fields expected;
  };
  // Weekdays count Monday as 1 and Thursday as 4. Second -1 must round down to the day before, not
  // towards zero. In the first leap-day row, 1709137800 is 16:30 UTC on the 28th; adding 28800
  // gives 00:30 on the 29th.
  const Case cases[] = {
      {0, 0, {1970, 1, 1, 0, 0, 0, 4}},
      {-1, 0, {1969, 12, 31, 23, 59, 59, 3}},
      {0, 19800, {1970, 1, 1, 5, 30, 0, 4}},              // +05:30
      {1709137800, kPlus8, {2024, 2, 29, 0, 30, 0, 4}},   // UTC still the 28th
      {1709262000, kMinus5, {2024, 2, 29, 22, 0, 0, 4}},  // UTC already March
      {1709208000, 0, {2024, 2, 29, 12, 0, 0, 4}},
      {1704038400, kPlus8, {2024, 1, 1, 0, 0, 0, 1}},  // new year locally first
      {951868799, 0, {2000, 2, 29, 23, 59, 59, 2}},
      {4107499200 + 86400, 0, {2100, 3, 1, 12, 0, 0, 1}},  // 2100 has no leap day
  };
  for (const Case& c : cases) {
    const LocalDateTime t = LocalDateTime::FromUnix(c.unixSeconds, 0, c.offset);
    EXPECT_EQ(FieldsOf(t), c.expected) << c.unixSeconds;
    EXPECT_EQ(t.unixSeconds, c.unixSeconds);
    EXPECT_EQ(t.utcOffsetSeconds, c.offset);
  }
}

TEST(Clock, NanosecondsOutsideOneSecondCarryIntoSeconds) {
  // 10 s less 0.25 s is 9.75 s, so a whole second is borrowed and the nanoseconds come out
  // positive.
  const LocalDateTime t = LocalDateTime::FromUnix(10, -250'000'000, 0);
  EXPECT_EQ(t.unixSeconds, 9);
  EXPECT_EQ(t.nanoseconds, 750'000'000);
  EXPECT_EQ(t.second, 9);
}

TEST(Clock, AddSecondsCrossesMonthEndAndKeepsOffset) {
  const LocalDateTime evening = LocalDateTime::FromUnix(1706713200, 5, kPlus8);  // 2024-01-31 23:00 local
  const LocalDateTime later = evening.AddSeconds(3600);
  EXPECT_EQ(FieldsOf(later), (Fields{2024, 2, 1, 0, 0, 0, 4}));
  EXPECT_EQ(later.utcOffsetSeconds, kPlus8);
  EXPECT_EQ(later.nanoseconds, 5);
  EXPECT_EQ(FieldsOf(later.AddSeconds(-3601)), (Fields{2024, 1, 31, 22, 59, 59, 3}));
}

TEST(Clock, DateIsLocalMidnightNotUtcMidnight) {
  const LocalDateTime t = LocalDateTime::FromUnix(1709137800, 123, kPlus8);  // 2024-02-29 00:30 local
  const LocalDateTime midnight = t.Date();
  EXPECT_EQ(FieldsOf(midnight), (Fields{2024, 2, 29, 0, 0, 0, 4}));
  // Local time is 00:30, so local midnight is 1800 s earlier; UTC midnight would be 16.5 hours
  // earlier.
  EXPECT_EQ(midnight.unixSeconds, 1709137800 - 1800);
  EXPECT_EQ(midnight.nanoseconds, 0);
  EXPECT_EQ(midnight.utcOffsetSeconds, kPlus8);
  EXPECT_EQ(LocalDateTime::FromUnix(1709262000, 0, kMinus5).Date().day, 29);
}

TEST(Clock, FixedClockIsSetAdvancedAndReleased) {
  const LocalDateTime start = LocalDateTime::FromUnix(1709208000, 0, kPlus8);
  Clock::SetFixed(start);
  EXPECT_EQ(Clock::Now(), start);
  EXPECT_EQ(Clock::Now(), start);
  Clock::AdvanceFixed(86400 + 90);
  EXPECT_EQ(Clock::Now(), start.AddSeconds(86400 + 90));
  // 20:00 local on 29 February plus a day and 90 s is 20:01:30 on 1 March.
  EXPECT_EQ(Clock::Now().day, 1);
  // The fixed time is static state and would otherwise reach later tests in the same process.
  Clock::UseSystem();
  const LocalDateTime now = Clock::Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_EQ(now, LocalDateTime::FromUnix(now.unixSeconds, now.nanoseconds, now.utcOffsetSeconds));
}

}  // namespace engine
