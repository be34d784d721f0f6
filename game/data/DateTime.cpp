// Calendar conversion and the XML Schema date-time form of saved dates.
#include "game/data/DateTime.h"

#include "engine/platform/Clock.h"
#include "game/data/XmlSpace.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <fmt/format.h>

namespace game {
namespace {

// Turns calendar dates into a single count of 100-ns ticks and back. Parsing goes in three steps,
// the fixed 19-character date and time, an optional fraction, then the zone, and a failure in one
// of them rejects the whole text. Times with an offset are shifted to the device's local wall
// clock, while "Z" and zoneless times keep their digits. Results that are shifted or moved go
// through a clamp, so the tick count stays between year 1 and the end of year 9999.
constexpr int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;
// 9999-12-31T23:59:59.9999999, the last representable moment.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;

// Results outside the calendar stick at its first or last tick, which keeps the division and
// remainder in ToString on non-negative numbers.
int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, kMaxTicks); }

// Accepts plain digits alone, no sign or space. Callers ask for at most 7 digits, so the value
// stays below 10,000,000 and fits an int.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "yyyy-MM-ddTHH:mm:ss" as ticks, or nullopt.
std::optional<int64_t> ParseWallClock(std::string_view text) {
  // The length is tested first because the following tests index up to position 16. Longer text
  // passes, as Parse reads the remainder itself.
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // Four digits can spell year 0, which would lie before tick 0.
  if (!year || !month || !day || !hour || !minute || !second || *year < 1) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)};
  // The calendar check refuses days such as February 30; hour 24 and a leap second 60 are refused
  // too.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysToUnixEpoch;
  return days * kTicksPerDay + (*hour * 3600LL + *minute * 60LL + *second) * DateTime::kTicksPerSecond;
}

// ".fffffff" (1 to 7 digits) at the front of `rest` as ticks; consumes it.
std::optional<int64_t> ParseFraction(std::string_view& rest) {
  if (!rest.starts_with('.')) return 0;
  // Counting starts behind the dot and the dot is taken off again afterwards, so ".5" gives 1
  // digit and a lone "." gives 0, which is refused.
  size_t digits = 1;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  --digits;
  if (digits == 0 || digits > 7) return std::nullopt;
  int64_t fraction = *Digits(rest, 1, digits);
  // Pads to seven places, the size of a tick: ".5" becomes 5,000,000 ticks, half a second.
  for (size_t i = digits; i < 7; ++i) fraction *= 10;
  rest.remove_prefix(digits + 1);
  return fraction;
}

// "+hh:mm" or "-hh:mm" as seconds.
std::optional<int32_t> ParseOffset(std::string_view zone) {
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
  const auto hours = Digits(zone, 1, 2), minutes = Digits(zone, 4, 2);
  if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
  const int32_t seconds = *hours * 3600 + *minutes * 60;
  // The sign applies to hours and minutes together: "-03:30" is -12,600 seconds.
  return zone[0] == '-' ? -seconds : seconds;
}

}  // namespace

DateTime DateTime::Now() {
  const engine::LocalDateTime now = engine::Clock::Now();
  // UTC seconds plus the offset give the local wall clock, moved from the 1970 epoch to year 1.
  const int64_t wallSeconds = now.unixSeconds + now.utcOffsetSeconds + kDaysToUnixEpoch * 86400;
  return {Clamp(wallSeconds * kTicksPerSecond + now.nanoseconds / 100), DateTimeKind::Local, now.utcOffsetSeconds};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = TrimXmlSpace(text);
  const std::optional<int64_t> wall = ParseWallClock(text);
  if (!wall) return std::nullopt;
  std::string_view rest = text.substr(19);
  const std::optional<int64_t> fraction = ParseFraction(rest);
  if (!fraction) return std::nullopt;
  const int64_t ticks = *wall + *fraction;
  if (rest.empty()) return DateTime(ticks, DateTimeKind::Unspecified, 0);
  if (rest == "Z") return DateTime(ticks, DateTimeKind::Utc, 0);
  const std::optional<int32_t> offset = ParseOffset(rest);
  if (!offset) return std::nullopt;
  const int32_t localOffset = engine::Clock::Now().utcOffsetSeconds;
  // Taking off the text's offset gives UTC, adding the local one gives the device's time: 14:03 at
  // +08:00 on a device at +01:00 shifts by -7 hours to 07:03.
  const int64_t shift = static_cast<int64_t>(localOffset - *offset) * kTicksPerSecond;
  return DateTime(Clamp(ticks + shift), DateTimeKind::Local, localOffset);
}

std::string DateTime::ToString() const {
  const std::chrono::year_month_day date{
      std::chrono::sys_days(std::chrono::days(ticks_ / kTicksPerDay - kDaysToUnixEpoch))};
  const int64_t secondOfDay = ticks_ % kTicksPerDay / kTicksPerSecond;
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
  if (const int64_t fraction = ticks_ % kTicksPerSecond; fraction != 0) {
    std::string digits = fmt::format(".{:07}", fraction);
    // 5,000,000 prints as ".5000000" and is cut to ".5". The fraction is not zero here, so a digit
    // always remains behind the dot.
    digits.erase(digits.find_last_not_of('0') + 1);
    text += digits;
  }
  if (kind_ == DateTimeKind::Utc) return text + "Z";
  if (kind_ == DateTimeKind::Local) {
    // The sign is written separately, because an offset of -30 minutes has 0 whole hours and would
    // lose it.
    const int32_t minutes = std::abs(offsetSeconds_) / 60;
    text += fmt::format("{}{:02}:{:02}", offsetSeconds_ < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return text;
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
  return {Clamp(ticks_ + seconds * kTicksPerSecond), kind_, offsetSeconds_};
}

// Dropping the remainder of the day leaves midnight on the wall clock, whatever the offset.
DateTime DateTime::Date() const { return {ticks_ - ticks_ % kTicksPerDay, kind_, offsetSeconds_}; }

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

}  // namespace game
