// Saved dates: the lossless XML Schema form, offsets read as the device's local time, wall-clock arithmetic.
#include "game/data/DateTime.h"

#include "tests/data/FixedClock.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Parses, prints and calculates with saved dates whose kind is local, UTC or unspecified. The kind
// comes from the zone mark in the text and decides which mark is printed. Tests that involve local
// time create a FixedClock first, because the current time and the local offset come from the
// engine clock.
TEST(DateTime, MinimumDateIsWrittenWithoutZone) {
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
  EXPECT_TRUE(DateTime::MinValue().IsMinValue());
  EXPECT_EQ(DateTime::MinValue().Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, NowIsTheEngineClocksLocalTimeWithItsOffset) {
  const FixedClock clock;

  const DateTime now = DateTime::Now();

  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  // Half a second is printed as .5: trailing zeros of the fraction are dropped.
  EXPECT_EQ(now.ToString(), "2019-10-09T14:03:07.5+08:00");
}

TEST(DateTime, WrittenFormsReadBackUnchanged) {
  const FixedClock clock;
  // The fraction may have up to seven digits, which is steps of 100 nanoseconds. The last two
  // forms are the ends of the range.
  const char* const forms[] = {
      "2019-10-09T14:03:07.5+08:00",  "2019-10-09T14:03:07+08:00",  "2019-10-09T14:03:07.1234567+08:00",
      "2019-10-09T14:03:07.12+08:00", "2019-10-09T06:03:07.5Z",     "2020-02-29T23:59:59",
      "0001-01-01T00:00:00",          "9999-12-31T23:59:59.9999999"};
  for (const char* form : forms) {
    const std::optional<DateTime> date = DateTime::Parse(form);
    ASSERT_TRUE(date) << form;
    EXPECT_EQ(date->ToString(), form);
  }
}

TEST(DateTime, OffsetIsReadAsTheSameInstantInLocalTime) {
  struct Case {
    const char* written;
    const char* local;
  };
  // The second case is 20:33:07 plus 9:30, which is 06:03:07 UTC on the next day and 14:03:07 at
  // +08:00. The third crosses into a new year.
  const Case cases[] = {{"2019-10-09T08:03:07+02:00", "2019-10-09T14:03:07+08:00"},
                        {"2019-10-08T20:33:07.25-09:30", "2019-10-09T14:03:07.25+08:00"},
                        {"2019-12-31T23:00:00-01:00", "2020-01-01T08:00:00+08:00"}};
  const FixedClock clock;
  for (const Case& c : cases) {
    const std::optional<DateTime> date = DateTime::Parse(c.written);
    ASSERT_TRUE(date) << c.written;
    EXPECT_EQ(date->Kind(), DateTimeKind::Local);
    EXPECT_EQ(date->ToString(), c.local);
  }
}

TEST(DateTime, KindFollowsTheZoneMark) {
  const FixedClock clock;
  EXPECT_EQ(DateTime::Parse("2019-10-09T06:03:07Z")->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Parse("2019-10-09T06:03:07")->Kind(), DateTimeKind::Unspecified);
  // An offset of +00:00 gives a local date; only Z gives UTC. White space around the date is
  // allowed.
  EXPECT_EQ(DateTime::Parse(" 2019-10-09T06:03:07+00:00\n")->Kind(), DateTimeKind::Local);
}

TEST(DateTime, RejectsWhatIsNoDate) {
  // Near misses of the valid form: a leap day in 2019, a space for the T, hour 24, a point without
  // digits, an eighth fraction digit, a one-digit offset hour and year 0.
  const char* const texts[] = {"",
                               "yesterday",
                               "2019-13-09T14:03:07",
                               "2019-02-29T14:03:07",
                               "2019-10-09 14:03:07",
                               "2019-10-09T24:00:00",
                               "2019-10-09T14:03:07.",
                               "2019-10-09T14:03:07.12345678",
                               "2019-10-09T14:03:07+8:00",
                               "2019-10-09T14:03:07+08:00x",
                               "0000-01-01T00:00:00"};
  for (const char* text : texts) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, ArithmeticAndComparisonUseTheWallClock) {
  const FixedClock clock;
  const DateTime now = DateTime::Now();

  EXPECT_EQ(now.AddSeconds(5 * 86400).ToString(), "2019-10-14T14:03:07.5+08:00");
  // Date drops the time of day but keeps the kind and offset.
  EXPECT_EQ(now.Date().ToString(), "2019-10-09T00:00:00+08:00");
  EXPECT_DOUBLE_EQ(now.AddSeconds(90).SecondsSince(now), 90.0);
  EXPECT_LT(DateTime::MinValue(), now);
  // The same wall-clock moment compares equal whatever its kind.
  EXPECT_EQ(*DateTime::Parse("2019-10-09T14:03:07.5"), now);
}

}  // namespace
}  // namespace game
