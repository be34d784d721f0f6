// Calendar arithmetic on unix seconds, the system clock, and the fixed clock for tests.
#include "engine/platform/Clock.h"

#include <time.h>

#include <cassert>
#include <optional>

namespace engine {
namespace {

// Turns unix seconds and a UTC offset into calendar fields, and supplies the current time from the
// system or from a value set by hand. FromUnix computes the fields; SystemNow, AddSeconds and Date
// go through it, so fields and unixSeconds stay in agreement. The fixed time lives in one optional
// behind Fixed(), and while it holds a value Now does not read the system clock.
constexpr int64_t kSecondsPerDay = 86400;

// Division rounding towards minus infinity, so instants before 1970 land on the right day.
int64_t FloorDiv(int64_t a, int64_t b) {
  // C++ division truncates towards zero, so an inexact quotient of operands with unlike signs is
  // one too high: -1 / 86400 gives 0 and is lowered to -1, the day before the epoch.
  const int64_t quotient = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

struct CivilDate {
  int year, month, day;
};

// Days since 1970-01-01 to a proleptic Gregorian date, by eras of 400 years
// (Howard Hinnant's civil_from_days).
CivilDate CivilFromDays(int64_t days) {
  // Counts from 0000-03-01, so that a leap day comes last in its shifted year. Day 0 becomes
  // 719468: era 4, day 135080 of it, year 369, day 306 of that, shifted month 10, hence 1 January
  // 1970.
  days += 719468;
  const int64_t era = FloorDiv(days, 146097);
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March = 0
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February end the shifted year that began the March before, so they take the next
  // calendar year.
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::optional<LocalDateTime>& Fixed() {
  static std::optional<LocalDateTime> fixed;
  return fixed;
}

LocalDateTime SystemNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  const time_t seconds = now.tv_sec;
  // When the local time cannot be had, the offset is 0 and the fields come out in UTC.
  const int32_t offset = localtime_r(&seconds, &local) != nullptr ? static_cast<int32_t>(local.tm_gmtoff) : 0;
  return LocalDateTime::FromUnix(now.tv_sec, static_cast<int32_t>(now.tv_nsec), offset);
}

}  // namespace

LocalDateTime LocalDateTime::FromUnix(int64_t unixSeconds, int32_t nanoseconds, int32_t utcOffsetSeconds) {
  constexpr int32_t kNanosPerSecond = 1'000'000'000;
  // Brings nanoseconds into 0 to 999999999: -1 takes one second off and leaves 999999999.
  const int64_t carry = FloorDiv(nanoseconds, kNanosPerSecond);
  unixSeconds += carry;
  nanoseconds = static_cast<int32_t>(nanoseconds - carry * kNanosPerSecond);

  const int64_t local = unixSeconds + utcOffsetSeconds;
  const int64_t days = FloorDiv(local, kSecondsPerDay);
  const auto secondOfDay = static_cast<int>(local - days * kSecondsPerDay);
  const CivilDate date = CivilFromDays(days);

  LocalDateTime result;
  result.unixSeconds = unixSeconds;
  result.nanoseconds = nanoseconds;
  result.utcOffsetSeconds = utcOffsetSeconds;
  result.year = date.year;
  result.month = date.month;
  result.day = date.day;
  result.hour = secondOfDay / 3600;
  result.minute = secondOfDay / 60 % 60;
  result.second = secondOfDay % 60;
  result.dayOfWeek = static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);  // day 0 was a Thursday
  return result;
}

LocalDateTime LocalDateTime::AddSeconds(int64_t seconds) const {
  return FromUnix(unixSeconds + seconds, nanoseconds, utcOffsetSeconds);
}

LocalDateTime LocalDateTime::Date() const {
  // Relies on the clock fields matching unixSeconds, as FromUnix leaves them.
  const int secondOfDay = hour * 3600 + minute * 60 + second;
  return FromUnix(unixSeconds - secondOfDay, 0, utcOffsetSeconds);
}

LocalDateTime Clock::Now() { return Fixed() ? *Fixed() : SystemNow(); }

void Clock::SetFixed(const LocalDateTime& now) { Fixed() = now; }

void Clock::AdvanceFixed(int64_t seconds) {
  assert(Fixed() && "AdvanceFixed needs a fixed clock");
  // Where asserts are compiled out, a call without a fixed time changes nothing.
  if (Fixed()) Fixed() = Fixed()->AddSeconds(seconds);
}

void Clock::UseSystem() { Fixed().reset(); }

}  // namespace engine
