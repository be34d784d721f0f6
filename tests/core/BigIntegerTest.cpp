// BigInteger: decimal text, arithmetic across the 64- and 128-bit boundaries, conversions.
#include "game/core/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace game {
namespace {

// The range is not symmetric: the magnitude of `kMin` is 2^63, one more than `kMax`. Negating it
// in 64 bits overflows, which is why it appears in so many cases below.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Text converts only explicitly, so this keeps the long literals below short. Malformed text
// throws.
BigInteger Big(std::string_view decimal) { return BigInteger(decimal); }

// Multiplies by 2 step by step, so exponents far beyond 63 work where a built-in shift would not.
// An exponent of 0 gives 1.
BigInteger Pow2(int exponent) {
  BigInteger result = 1;
  for (int i = 0; i < exponent; ++i) result *= 2;
  return result;
}

// Conversions the header promises: signed integers convert implicitly, text only explicitly,
// unsigned / floating point / bool not at all.
static_assert(std::is_convertible_v<int32_t, BigInteger>);
// `int64_t` is the same type as one of `long` and `long long`, depending on the platform. Checking
// all three makes sure the other one converts without ambiguity too.
static_assert(std::is_convertible_v<int64_t, BigInteger>);
static_assert(std::is_convertible_v<long, BigInteger>);
static_assert(std::is_convertible_v<long long, BigInteger>);
static_assert(std::is_convertible_v<short, BigInteger>);
static_assert(!std::is_convertible_v<std::string_view, BigInteger>);
// Constructible but not convertible is what makes the text constructor explicit.
static_assert(std::is_constructible_v<BigInteger, std::string_view>);
static_assert(!std::is_convertible_v<unsigned, BigInteger>);
static_assert(!std::is_convertible_v<double, BigInteger>);
static_assert(!std::is_convertible_v<bool, BigInteger>);
// `std::vector` moves its elements when it grows only if the move cannot throw; otherwise it
// copies those that can be copied.
static_assert(std::is_nothrow_move_constructible_v<BigInteger>);
static_assert(std::is_nothrow_move_assignable_v<BigInteger>);

TEST(BigInteger, ConstructsFromIntegerLiteralsOfEveryWidth) {
  BigInteger x = 5;
  BigInteger y = 5L;
  BigInteger z = 5LL;
  // The cast comes before the shift, because shifting a 32-bit 1 by 40 places is undefined.
  BigInteger shifted(int64_t{1} << 40);
  EXPECT_EQ(BigInteger().ToString(), "0");
  EXPECT_EQ(x.ToString(), "5");
  EXPECT_EQ(y.ToString(), "5");
  EXPECT_EQ(z.ToString(), "5");
  EXPECT_EQ(shifted.ToString(), "1099511627776");
  EXPECT_EQ(BigInteger(kMin).ToString(), "-9223372036854775808");
  EXPECT_EQ(BigInteger(kMax).ToString(), "9223372036854775807");
}

TEST(BigInteger, CanonicalTextRoundTrips) {
  // The values sit on both sides of 2^63, 2^64 and 2^128, where the size of the number changes.
  // The text is printed in blocks of 19 digits, so 10^38 + 1 splits into 1, nineteen zeros, and
  // eighteen zeros with a 1. Inner blocks must keep their leading zeros, or digits would vanish.
  const char* cases[] = {
      "0",
      "1",
      "-1",
      "9223372036854775807",   // INT64_MAX
      "9223372036854775808",   // 2^63
      "-9223372036854775808",  // INT64_MIN
      "-9223372036854775809",
      "18446744073709551615",  // 2^64 - 1
      "18446744073709551616",  // 2^64
      "-18446744073709551617",
      "340282366920938463463374607431768211455",  // 2^128 - 1, the last inline value
      "340282366920938463463374607431768211456",  // 2^128
      "-340282366920938463463374607431768211457",
      "1000000000000000000",                       // 10^18
      "10000000000000000000",                      // 10^19, one print block plus a leading 1
      "-100000000000000000000000000000000000001",  // 10^38 + 1, an all-zero middle block
      "123456789012345678901234567890123456789012345678901234567890",
  };
  for (const char* text : cases) {
    std::optional<BigInteger> parsed = BigInteger::Parse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->ToString(), text);
    EXPECT_EQ(BigInteger(std::string_view(text)).ToString(), text);
    EXPECT_TRUE(BigInteger::IsDecimal(text)) << text;
  }
}

TEST(BigInteger, SignsAndLeadingZerosNormalize) {
  // The last row puts a long run of zeros before 2^64: the value, not the length of the text,
  // decides the result.
  const std::pair<const char*, const char*> cases[] = {
      {"007", "7"},        {"0000", "0"},
      {"-0", "0"},         {"+0", "0"},
      {"-000", "0"},       {"+42", "42"},
      {"-000123", "-123"}, {"000000000000000000000000000018446744073709551616", "18446744073709551616"},
  };
  for (const auto& [text, canonical] : cases) {
    std::optional<BigInteger> parsed = BigInteger::Parse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->ToString(), canonical) << text;
  }
  // There is no negative zero, so equality and sign need no special case for it.
  EXPECT_EQ(Big("-0").Sign(), 0);
  EXPECT_TRUE(Big("-0").IsZero());
}

TEST(BigInteger, MalformedTextIsRejected) {
  // Held as `string_view` because the last case has a NUL inside. As a plain C string it would end
  // after the 1 and be valid.
  const std::string_view cases[] = {
      "",
      "-",
      "+",
      "12a",
      " 12",
      "1 2",
      "0x10",
      "1.5",
      "--1",
      "+-1",
      "-+1",
      "1-",
      "12 ",
      "12\n",
      "1e5",
      "\xd9\xa1",                  // ARABIC-INDIC DIGIT ONE
      std::string_view("1\0", 2),  // embedded NUL
  };
  // The three ways in must agree: `Parse` returns nothing, `IsDecimal` says false and the
  // constructor throws.
  for (std::string_view text : cases) {
    EXPECT_FALSE(BigInteger::Parse(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(BigInteger::IsDecimal(text)) << '"' << text << '"';
    // The braces matter: `BigInteger(text);` as a statement would declare a new variable named
    // `text` instead of converting this one.
    EXPECT_THROW(BigInteger{text}, std::invalid_argument) << '"' << text << '"';
  }
}

TEST(BigInteger, ThrowingConstructorQuotesTheText) {
  // Uses try and catch because the message itself is checked. `FAIL` is reached only if the
  // constructor accepts the text.
  try {
    BigInteger value(std::string_view("12a"));
    FAIL() << "accepted " << value.ToString();
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("\"12a\""), std::string::npos) << error.what();
  }
}

TEST(BigInteger, ArithmeticAcrossWordBoundaries) {
  const BigInteger two63 = Big("9223372036854775808");
  const BigInteger two64 = Big("18446744073709551616");
  const BigInteger two128 = Big("340282366920938463463374607431768211456");
  const BigInteger ten30 = BigInteger::Pow10(30);
  // Several rows would overflow in 64 bits, such as `kMin` / -1 = 2^63. The rows with 7 follow
  // from 10^6 leaving remainder 1: 10^30 = (10^6)^5 leaves 1 as well, and the quotient repeats
  // 142857 five times. The remainder takes the sign of the dividend, never that of the divisor.
  // 10^40 is a multiple of 10^20, so only 12345 is left in the rows that divide by 10^20.
  const struct {
    BigInteger actual;
    const char* expected;
  } cases[] = {
      {two63 * two63, "85070591730234615865843651857942052864"},
      {(two64 + 1) - 2, "18446744073709551615"},
      {BigInteger(kMax) + 1, "9223372036854775808"},
      {BigInteger(kMin) - 1, "-9223372036854775809"},
      {BigInteger(kMin) / -1, "9223372036854775808"},
      {BigInteger(kMin) * -1, "9223372036854775808"},
      {-BigInteger(kMin), "9223372036854775808"},
      {(two128 - 1) + 1, "340282366920938463463374607431768211456"},
      {two128 * two128, "115792089237316195423570985008687907853269984665640564039457584007913129639936"},
      {two128 * two128 / two128, "340282366920938463463374607431768211456"},
      {two128 - two128 * 2, "-340282366920938463463374607431768211456"},
      {ten30 / 7, "142857142857142857142857142857"},
      {ten30 % 7, "1"},
      {-ten30 / 7, "-142857142857142857142857142857"},
      {-ten30 % 7, "-1"},
      {ten30 / -7, "-142857142857142857142857142857"},
      {ten30 % -7, "1"},
      {(BigInteger::Pow10(40) + 12345) % BigInteger::Pow10(20), "12345"},
      {-(BigInteger::Pow10(40) + 12345) % BigInteger::Pow10(20), "-12345"},
      {7 - two64, "-18446744073709551609"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual.ToString(), c.expected);
}

TEST(BigInteger, CompoundAssignmentMatchesBinaryOperators) {
  BigInteger x = Big("18446744073709551616");
  x += 5;
  EXPECT_EQ(x.ToString(), "18446744073709551621");
  // (2^64 + 5) - (2^64 + 4) = 1: the result has to shrink back from two words to one.
  x -= Big("18446744073709551620");
  EXPECT_EQ(x.ToString(), "1");
  x = Big("-18446744073709551616");
  x *= x;  // aliased operands
  EXPECT_EQ(x.ToString(), "340282366920938463463374607431768211456");
  // 2^128 / -2^64 = -2^64, a division in which both operands are wider than 64 bits.
  x /= Big("-18446744073709551616");
  EXPECT_EQ(x.ToString(), "-18446744073709551616");
  x %= 1000;
  EXPECT_EQ(x.ToString(), "-616");
  BigInteger& alias = x;
  // Both sides are the same object, so the right side must not be read after it has been partly
  // overwritten.
  x -= alias;
  EXPECT_TRUE(x.IsZero());
}

TEST(BigInteger, DivisionTruncatesTowardZeroLikeInt) {
  // Rounds toward zero, not down: -7 / 2 is -3 rather than -4, and the remainder -1 makes 2 * -3 -
  // 1 = -7 come out.
  EXPECT_EQ((BigInteger(-7) / 2).ToString(), "-3");
  EXPECT_EQ((BigInteger(-7) % 2).ToString(), "-1");
  EXPECT_EQ((BigInteger(7) % -2).ToString(), "1");
  // Compares 19 * 8 = 152 pairs with the built-in operators, which covers all sign combinations
  // and exact divisions.
  for (int a = -9; a <= 9; ++a) {
    for (int b = -4; b <= 4; ++b) {
      if (b == 0) continue;
      // `ToInt64` returns an optional. An empty one never equals the expected number, so a failed
      // conversion fails the test as well.
      EXPECT_EQ((BigInteger(a) / b).ToInt64(), a / b) << a << " / " << b;
      EXPECT_EQ((BigInteger(a) % b).ToInt64(), a % b) << a << " % " << b;
    }
  }
}

TEST(BigInteger, DivisionByZeroThrows) {
  const BigInteger big = Big("340282366920938463463374607431768211456");
  EXPECT_THROW(big / 0, std::domain_error);
  EXPECT_THROW(big % 0, std::domain_error);
  // Zero divided by zero throws too; a zero dividend is no shortcut past the check.
  EXPECT_THROW(BigInteger(0) / BigInteger(), std::domain_error);
  BigInteger x = 5;
  EXPECT_THROW(x /= 0, std::domain_error);
  EXPECT_THROW(x %= Big("-0"), std::domain_error);
  // The failed compound operations must leave the left side unchanged.
  EXPECT_EQ(x.ToString(), "5");
}

TEST(BigInteger, ComparesAcrossTheSixtyFourBitBoundary) {
  // Each row is strictly increasing.
  const BigInteger ascending[] = {
      Big("-340282366920938463463374607431768211456"),
      Big("-18446744073709551616"),
      Big("-9223372036854775809"),
      kMin,
      -1,
      0,
      1,
      kMax,
      Big("9223372036854775808"),
      Big("18446744073709551615"),
      Big("18446744073709551616"),
      Big("340282366920938463463374607431768211456"),
  };
  for (const BigInteger& a : ascending) {
    for (const BigInteger& b : ascending) {
      // The elements of an array lie at rising addresses, so comparing addresses gives the
      // expected order without using the operators under test. Rows added to the list must keep it
      // strictly increasing.
      const bool less = &a < &b;
      const bool same = &a == &b;
      EXPECT_EQ(a < b, less) << a.ToString() << " < " << b.ToString();
      EXPECT_EQ(a <= b, less || same);
      EXPECT_EQ(a > b, !less && !same);
      EXPECT_EQ(a >= b, !less);
      EXPECT_EQ(a == b, same);
      EXPECT_EQ(a != b, !same);
      // The result type is `strong_ordering`: equal values cannot be told apart, which fits a
      // number with a single form for zero.
      EXPECT_EQ(a <=> b, less   ? std::strong_ordering::less
                         : same ? std::strong_ordering::equal
                                : std::strong_ordering::greater);
    }
  }
  // Built-in integers on either side.
  const BigInteger two63 = Big("9223372036854775808");
  EXPECT_TRUE(two63 > kMax);
  EXPECT_TRUE(kMax < two63);
  EXPECT_TRUE(two63 - 1 == kMax);
  // -2^63 fits in 64 bits although +2^63 does not, so the comparison must look at the sign as well
  // as the magnitude.
  EXPECT_TRUE(kMin == -two63);
  EXPECT_TRUE(5 == BigInteger(5));
  EXPECT_TRUE(BigInteger(5) != 6);
  // The shift binds tighter than `>=`, so this compares 2^40 with itself.
  EXPECT_TRUE(int64_t{1} << 40 >= BigInteger(1099511627776LL));
}

TEST(BigInteger, ToDoubleRoundsToNearest) {
  // A double holds 53 significant bits. From 2^53 on, neighbours are 2 apart, so 2^53 + 1 lies
  // halfway and goes to the neighbour with an even significand. Above 2^80 the gap is 2^28 and the
  // tie lies at 2^27; one more or one less decides the direction. The largest double is 2^1024 -
  // 2^971, so 2^1024 - 2^970 is halfway to 2^1024 and becomes infinity, while one less still gives
  // the maximum.
  const struct {
    BigInteger value;
    double expected;
  } cases[] = {
      {0, 0.0},
      {1, 1.0},
      {-1, -1.0},
      {Big("9007199254740993"), 9007199254740992.0},          // 2^53 + 1: tie, to even
      {Big("9007199254740995"), 9007199254740996.0},          // 2^53 + 3: tie, to even
      {Big("18446744073709551615"), 18446744073709551616.0},  // 2^64 - 1
      {kMin, -9223372036854775808.0},
      {kMax, 9223372036854775808.0},
      {BigInteger::Pow10(30), 1e30},
      {Pow2(80) + Pow2(27) - 1, 0x1p80},                  // just below half an ulp
      {Pow2(80) + Pow2(27), 0x1p80},                      // tie, to even
      {Pow2(80) + Pow2(27) + 1, 0x1p80 + 0x1p28},         // just above the tie
      {Pow2(80) + Pow2(28) + Pow2(27), 0x1p80 + 0x1p29},  // tie, to even (upward)
      // A value Boost 1.74's own conversion rounds wrongly.
      {Big("33917942818681849932476087005322244685663455485122755298266902017638520955811005022964595162785279865765397"
           "7"
           "601042722677505655327326989640294381669137375651996368496706716092849201326832309152301599130540270594"),
       3.391794281868185e+209},
      {Pow2(1024) - Pow2(970) - 1, std::numeric_limits<double>::max()},
      {Pow2(1024) - Pow2(970), std::numeric_limits<double>::infinity()},  // tie between max and 2^1024
      {BigInteger::Pow10(400), std::numeric_limits<double>::infinity()},
      {-BigInteger::Pow10(400), -std::numeric_limits<double>::infinity()},
  };
  // Compares exactly, with no tolerance, because a result one step away would already be wrongly
  // rounded.
  for (const auto& c : cases) EXPECT_EQ(c.value.ToDouble(), c.expected) << c.value.ToString();
}

TEST(BigInteger, ToInt64OnlyInRange) {
  EXPECT_EQ(BigInteger(kMin).ToInt64(), kMin);
  EXPECT_EQ(BigInteger(kMax).ToInt64(), kMax);
  EXPECT_EQ(BigInteger().ToInt64(), 0);
  EXPECT_EQ(Big("-42").ToInt64(), -42);
  // One past either end gives no value; the result neither wraps nor sticks at the limit.
  EXPECT_EQ((BigInteger(kMax) + 1).ToInt64(), std::nullopt);
  EXPECT_EQ((BigInteger(kMin) - 1).ToInt64(), std::nullopt);
  EXPECT_EQ(Big("340282366920938463463374607431768211456").ToInt64(), std::nullopt);
}

TEST(BigInteger, DecimalDigitsCountsTheAbsoluteValue) {
  // Powers of ten and the numbers just below them are the hard cases for a count derived from the
  // bit length: 10^19 - 1 and 10^19 both take 64 bits but have 19 and 20 digits. Zero counts as
  // one digit.
  const std::pair<BigInteger, int> cases[] = {
      {0, 1},
      {9, 1},
      {10, 2},
      {-1000, 4},
      {BigInteger::Pow10(24), 25},
      {BigInteger::Pow10(24) - 1, 24},
      {kMin, 19},
      {Big("-18446744073709551616"), 20},
      {Big("18446744073709551615"), 20},
      {BigInteger::Pow10(19) - 1, 19},
      {BigInteger::Pow10(19), 20},
      {BigInteger::Pow10(20), 21},
      {BigInteger::Pow10(38), 39},
      {BigInteger::Pow10(39) - 1, 39},
      {BigInteger::Pow10(80), 81},
      {-BigInteger::Pow10(300) + 1, 300},
  };
  for (const auto& [value, digits] : cases) {
    EXPECT_EQ(value.DecimalDigits(), digits) << value.ToString();
    const std::string text = value.ToString();
    // The minus sign is part of the text but not a digit, so it is taken off before comparing.
    EXPECT_EQ(value.DecimalDigits(), static_cast<int>(text.size()) - (text.front() == '-' ? 1 : 0));
  }
  // Every power of two up to far beyond the inline limbs, and one below each.
  BigInteger power = 1;
  // Runs from 2^0 to 2^399. From 2^1 on, a power of two and the number below it have equally many
  // digits, since no such power is a power of ten, but their bit lengths differ by one.
  for (int bits = 0; bits < 400; ++bits, power *= 2) {
    for (const BigInteger& value : {power, power - 1}) {
      const std::string text = value.ToString();
      EXPECT_EQ(value.DecimalDigits(), static_cast<int>(text.size())) << text;
    }
  }
}

TEST(BigInteger, Pow10AndSign) {
  EXPECT_EQ(BigInteger::Pow10(0).ToString(), "1");
  EXPECT_EQ(BigInteger::Pow10(1).ToString(), "10");
  EXPECT_EQ(BigInteger::Pow10(30).ToString(), "1" + std::string(30, '0'));
  // A negative exponent has no integer result, so it throws instead of returning 0.
  EXPECT_THROW(BigInteger::Pow10(-1), std::domain_error);
  EXPECT_EQ(BigInteger(-3).Sign(), -1);
  EXPECT_EQ(BigInteger().Sign(), 0);
  EXPECT_EQ(BigInteger::Pow10(40).Sign(), 1);
  EXPECT_EQ((-BigInteger::Pow10(40)).Sign(), -1);
  EXPECT_FALSE(BigInteger(-3).IsZero());
  EXPECT_TRUE(BigInteger().IsZero());
}

TEST(BigInteger, CopiesAreIndependentAndMovesLeaveZero) {
  for (const char* text : {"12345", "-340282366920938463463374607431768211457"}) {  // inline and heap
    BigInteger original = Big(text);
    BigInteger copy = original;
    // Changes the copy only. If copies shared the heap storage of the long value, `original` would
    // change with it.
    copy += 1;
    EXPECT_EQ(original.ToString(), text);

    BigInteger moved = std::move(original);
    EXPECT_EQ(moved.ToString(), text);
    EXPECT_TRUE(original.IsZero());  // NOLINT(bugprone-use-after-move): moved-from is specified as 0
    EXPECT_EQ(original.ToString(), "0");

    // The target already holds a value too large to be stored inline, so the move has to replace
    // existing heap storage, once with a short value and once with a long one.
    BigInteger target = Big("99999999999999999999999999999999999999999");
    target = std::move(moved);
    EXPECT_EQ(target.ToString(), text);
    EXPECT_EQ(moved.ToString(), "0");  // NOLINT(bugprone-use-after-move)
    // A moved-from number can be used again: copying into it gives it the full value.
    moved = target;
    EXPECT_EQ(moved.ToString(), text);

    BigInteger& alias = target;
    // Assigning a number to itself, by copy or by move, must keep its value. Releasing the old
    // storage first, or zeroing the source last, would lose it.
    target = alias;
    target = std::move(alias);
    EXPECT_EQ(target.ToString(), text);
  }
}

}  // namespace
}  // namespace game
