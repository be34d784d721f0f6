// A saved date-time: 100-ns ticks of the wall clock since 0001-01-01, its kind and, for local times,
// its UTC offset; written and read in the lossless XML Schema form.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  // The minimum date, 0001-01-01T00:00:00, of unspecified kind.
  DateTime() = default;
  static DateTime MinValue() { return {}; }
  // The engine clock's local time.
  static DateTime Now();

  // "2019-10-09T14:03:07.5+08:00", "…Z" or no zone. A time with an offset becomes the same instant
  // in the device's local time. nullopt for anything else.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  bool IsMinValue() const { return ticks_ == 0; }

  // Wall-clock arithmetic; the kind and offset stay.
  DateTime AddSeconds(int64_t seconds) const;
  // Midnight of the same calendar day.
  DateTime Date() const;
  // Seconds from `earlier` to this, possibly negative.
  double SecondsSince(const DateTime& earlier) const;

  // Like the platform the game was written for, comparisons look at the wall clock only.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  DateTime(int64_t ticks, DateTimeKind kind, int32_t offsetSeconds)
      : ticks_(ticks), kind_(kind), offsetSeconds_(offsetSeconds) {}

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  int32_t offsetSeconds_ = 0;
};

}  // namespace game
