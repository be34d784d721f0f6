// The short display of big numbers.
#include "game/core/BigNumberText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

// Shortens a number to a whole part, one cut decimal and a suffix, working on the absolute value
// and putting the minus back in front. Up to three digits print unchanged. Otherwise the digit
// count picks the divisor: 12345 has 5 digits, (5 - 1) / 3 is 1, so tier 0 divides by 1000, giving
// 12 and 345 / 100 = 3, shown as "12.3K". The tier is capped at Y, so from 10^27 on the whole part
// grows past three digits.
std::string BigIntToString(const BigInteger& p_num) {
  if (p_num.Sign() < 0) return "-" + BigIntToString(-p_num);
  const int digits = p_num.DecimalDigits();
  if (digits <= 3) return p_num.ToString();
  static constexpr std::array<char, 8> kSuffixes = {'K', 'M', 'B', 'T', 'P', 'E', 'Z', 'Y'};
  static const std::array<BigInteger, 8> kDivisors = {BigInteger(std::string_view("1000")),
                                                      BigInteger(std::string_view("1000000")),
                                                      BigInteger(std::string_view("1000000000")),
                                                      BigInteger(std::string_view("1000000000000")),
                                                      BigInteger(std::string_view("1000000000000000")),
                                                      BigInteger(std::string_view("1000000000000000000")),
                                                      BigInteger(std::string_view("1000000000000000000000")),
                                                      BigInteger(std::string_view("1000000000000000000000000"))};
  const size_t tier = std::min<size_t>(static_cast<size_t>((digits - 1) / 3), kSuffixes.size()) - 1;
  const BigInteger& d = kDivisors[tier];
  const BigInteger whole = p_num / d;
  const BigInteger tenth = (p_num % d) / (d / 10);
  return whole.ToString() + "." + tenth.ToString() + kSuffixes[tier];
}

}  // namespace game
