// The short display of big numbers.
#include "game/core/BigNumberText.h"

#include <gtest/gtest.h>

#include <string_view>

namespace game {
namespace {

// Passes decimal strings through BigInteger and compares the short text with a table. Digits past
// the first decimal are cut, not rounded: 1999 shows as 1.9K, and 999999 stays at 999.9K instead
// of rounding up to the next suffix.
TEST(BigNumberText, ThreeDigitsThenOneCutDecimalAndASuffix) {
  struct Case {
    const char* value;
    const char* shown;
  };
  const Case cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"1000", "1.0K"},
      {"1099", "1.0K"},
      {"1999", "1.9K"},
      {"123456", "123.4K"},
      {"999999", "999.9K"},
      {"1000000", "1.0M"},
      {"1234567", "1.2M"},
      {"999999999", "999.9M"},
      {"1000000000", "1.0B"},
      {"1000000000000", "1.0T"},
      {"1000000000000000", "1.0P"},
      {"18446744073709551616", "18.4E"},  // 2^64
      {"999999999999999999999", "999.9E"},
      {"1000000000000000000000", "1.0Z"},
      {"1000000000000000000000000", "1.0Y"},
      {"12300000000000000000000000000", "12300.0Y"},  // 123 x 10^26: no suffix beyond Y
      {"1230000000000000000000000000", "1230.0Y"},
      {"-1500", "-1.5K"},
  };
  // Values are written as text because the larger rows, from 2^64 on, do not fit a 64-bit integer.
  for (const Case& c : cases) EXPECT_EQ(BigIntToString(BigInteger(std::string_view(c.value))), c.shown) << c.value;
}

}  // namespace
}  // namespace game
