// BigInteger over a Boost cpp_int placement-constructed in the object's own storage.
#include "game/core/BigInteger.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace game {

using boost::multiprecision::cpp_int;

// Gives the game whole numbers of unlimited size while keeping Boost out of the header: the object
// holds raw bytes, and Access is the one place that builds a cpp_int in them and reaches it again.
// Each constructor must therefore construct the number before anything else uses it, and the
// destructor must end it by hand. Text comes in through DigitsOf and FromDigits, and leaves
// through ToString. The binary operators copy the left operand and apply the compound ones, so the
// checks for zero divisors sit only there.
struct BigInteger::Access {
  static_assert(sizeof(cpp_int) <= kStorageSize, "BigInteger::storage_ is too small for a cpp_int");
  static_assert(alignof(cpp_int) <= kStorageAlign, "BigInteger::storage_ is not aligned for a cpp_int");

  static cpp_int& Get(BigInteger& b) noexcept { return *std::launder(reinterpret_cast<cpp_int*>(b.storage_)); }
  static const cpp_int& Get(const BigInteger& b) noexcept {
    return *std::launder(reinterpret_cast<const cpp_int*>(b.storage_));
  }
  static int Compare(const BigInteger& a, const BigInteger& b) noexcept { return Get(a).compare(Get(b)); }
  template <typename... Args>
  static void Construct(BigInteger& b, Args&&... args) {
    ::new (static_cast<void*>(b.storage_)) cpp_int(std::forward<Args>(args)...);
  }

  // Digits only, at least one; the caller has validated them. Not cpp_int's string constructor: it
  // reads a leading 0 as octal ("010" is 8) and accepts "0x".
  static void FromDigits(BigInteger& b, std::string_view digits) {
    // Whole chunks cost one big multiplication each instead of one per digit. The scale reaches
    // 10^19 at most, which also fits.
    constexpr std::size_t kChunk = 19;  // 10^19 - 1 fits in uint64_t
    cpp_int& value = Get(b);
    value = 0;
    // The odd-sized chunk comes first, so that the later ones are full: 21 digits are read as 2
    // and then 19.
    std::size_t length = digits.size() % kChunk;
    if (length == 0) length = kChunk;
    for (std::size_t start = 0; start < digits.size(); start += length, length = kChunk) {
      std::uint64_t chunk = 0;
      std::uint64_t scale = 1;
      for (char c : digits.substr(start, length)) {
        chunk = chunk * 10 + static_cast<std::uint64_t>(c - '0');
        scale *= 10;
      }
      // Makes room for exactly as many digits as the chunk has, so zeros at its front keep their
      // place.
      value *= scale;
      value += chunk;
    }
  }
};

namespace {

// The digits of a valid decimal text (sign removed), or nullopt.
std::optional<std::string_view> DigitsOf(std::string_view text, bool* negative) {
  *negative = false;
  // One sign at most is taken off. "+-5" then fails at the second sign, and a lone "-" fails as
  // empty.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    *negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return text;
}

std::domain_error DivisionByZero(const char* op) {
  return std::domain_error(std::string("BigInteger ") + op + " by zero");
}

BigInteger ParseOrThrow(std::string_view decimal) {
  std::optional<BigInteger> value = BigInteger::Parse(decimal);
  if (!value) throw std::invalid_argument("not a decimal integer: \"" + std::string(decimal) + "\"");
  // The move is written out because returning a part of a local would otherwise copy it.
  return std::move(*value);
}

}  // namespace

BigInteger::BigInteger() noexcept { Access::Construct(*this); }
BigInteger::BigInteger(int value) noexcept { Access::Construct(*this, value); }
BigInteger::BigInteger(long value) noexcept { Access::Construct(*this, value); }
BigInteger::BigInteger(long long value) noexcept { Access::Construct(*this, value); }

// Throws std::invalid_argument for text that is not decimal, the empty text included; Parse is the
// way to ask without an exception.
BigInteger::BigInteger(std::string_view decimal) : BigInteger(ParseOrThrow(decimal)) {}

BigInteger::BigInteger(const BigInteger& other) { Access::Construct(*this, Access::Get(other)); }

BigInteger::BigInteger(BigInteger&& other) noexcept {
  Access::Construct(*this, std::move(Access::Get(other)));
  Access::Get(other) = 0;  // Boost 1.74 leaves a moved-from cpp_int with no limbs: using it crashes
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
  Access::Get(*this) = Access::Get(other);
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
  // Without this test a move onto itself would end with the value set to 0.
  if (this != &other) {
    Access::Get(*this) = std::move(Access::Get(other));
    Access::Get(other) = 0;
  }
  return *this;
}

// The storage is plain bytes to the compiler, so the cpp_int and the memory it may own are
// released only by this call.
BigInteger::~BigInteger() { std::destroy_at(&Access::Get(*this)); }

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  bool negative = false;
  std::optional<std::string_view> digits = DigitsOf(text, &negative);
  if (!digits) return std::nullopt;
  std::optional<BigInteger> result(std::in_place);
  Access::FromDigits(*result, *digits);
  // Negating zero leaves zero, so "-0" parses to the same value as "0" and prints without a sign.
  if (negative) Access::Get(*result).backend().negate();
  return result;
}

bool BigInteger::IsDecimal(std::string_view text) {
  bool negative = false;
  return DigitsOf(text, &negative).has_value();
}

BigInteger BigInteger::Pow10(int exponent) {
  // Must come before the cast below, which would turn -1 into a huge unsigned exponent.
  if (exponent < 0) throw std::domain_error("BigInteger::Pow10 of negative exponent " + std::to_string(exponent));
  BigInteger result;
  Access::Get(result) = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
  return result;
}

std::string BigInteger::ToString() const {
  // By hand in blocks of 19 digits rather than cpp_int::str(), whose inlined body trips GCC 12's
  // -Wrestrict (a false positive) in optimized builds.
  constexpr std::uint64_t kBlock = 10'000'000'000'000'000'000u;  // 10^19
  const cpp_int& value = Access::Get(*this);
  cpp_int magnitude = abs(value);
  cpp_int quotient;
  cpp_int remainder;
  std::string text;  // least significant digit first until the final reverse
  while (magnitude >= kBlock) {
    divide_qr(magnitude, cpp_int(kBlock), quotient, remainder);
    std::uint64_t block = remainder.convert_to<std::uint64_t>();
    // Writes all 19 digits, zeros included, since higher digits follow: for 10^19 + 5 this gives a
    // 5 and eighteen zeros, and the top part adds the 1.
    for (int i = 0; i < 19; ++i, block /= 10) text.push_back(static_cast<char>('0' + block % 10));
    magnitude.swap(quotient);
  }
  std::uint64_t top = magnitude.convert_to<std::uint64_t>();
  // Runs at least once, so zero prints as "0".
  do {
    text.push_back(static_cast<char>('0' + top % 10));
    top /= 10;
  } while (top != 0);
  if (value.sign() < 0) text.push_back('-');
  std::reverse(text.begin(), text.end());
  return text;
}

// Counted without formatting: hit-point labels ask on every hit.
int BigInteger::DecimalDigits() const {
  const cpp_int& value = Access::Get(*this);
  // Zero has no highest bit for msb to find, and it still prints as one digit.
  if (value.is_zero()) return 1;
  const cpp_int magnitude = abs(value);
  if (magnitude <= std::numeric_limits<std::uint64_t>::max()) {
    int digits = 1;
    for (auto rest = magnitude.convert_to<std::uint64_t>(); rest >= 10; rest /= 10) ++digits;
    return digits;
  }
  // 2^(bits - 1) <= magnitude < 2^bits: the count is this estimate or one more.
  const auto bits = static_cast<double>(boost::multiprecision::msb(magnitude)) + 1.0;
  // 2^64 has its top bit at 64, and 64 * 0.30103 is 19.27, so the estimate is 20, which is right.
  int digits = static_cast<int>((bits - 1.0) * 0.30102999566398120) + 1;
  // 10^20 has its top bit at 66, which gives an estimate of 20; as it is not below 10^20, the
  // count becomes 21.
  if (magnitude >= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(digits))) ++digits;
  return digits;
}

bool BigInteger::IsZero() const noexcept { return Access::Get(*this).is_zero(); }

int BigInteger::Sign() const noexcept { return Access::Get(*this).sign(); }

double BigInteger::ToDouble() const {
  // Boost 1.74's convert_to<double> does not always round to nearest, so round here: the top 64 bits
  // convert with the hardware's rounding once every lower bit is folded into their (discarded) last bit.
  const cpp_int& value = Access::Get(*this);
  if (value.is_zero()) return 0.0;
  cpp_int magnitude = abs(value);
  const unsigned bits = msb(magnitude) + 1;
  double result = 0.0;
  if (bits <= 64) {
    result = static_cast<double>(magnitude.convert_to<std::uint64_t>());
  } else {
    const unsigned shift = bits - 64;
    std::uint64_t top = cpp_int(magnitude >> shift).convert_to<std::uint64_t>();
    // For 2^64 + 2^11 + 1 the shift by 1 leaves 2^63 + 2^10, a tie that would round down to even.
    // The sticky bit breaks the tie, and the result is correctly 2^64 + 2^12.
    if (lsb(magnitude) < shift) top |= 1;  // sticky bit: something nonzero was shifted out
    // `top` is at least 2^63 and doubles end below 2^1024, so ldexp itself gives infinity from a
    // shift of 961 on. The cut at 2000 keeps huge shifts away from the cast to int.
    result = shift > 2000 ? std::numeric_limits<double>::infinity()
                          : std::ldexp(static_cast<double>(top), static_cast<int>(shift));
  }
  return value.sign() < 0 ? -result : result;
}

std::optional<int64_t> BigInteger::ToInt64() const {
  const cpp_int& value = Access::Get(*this);
  // Both limits themselves still convert; one step beyond either gives nullopt, not a clamped
  // value.
  if (value < std::numeric_limits<int64_t>::min() || value > std::numeric_limits<int64_t>::max()) return std::nullopt;
  return value.convert_to<int64_t>();
}

BigInteger BigInteger::operator-() const {
  BigInteger result(*this);
  Access::Get(result).backend().negate();
  return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  Access::Get(*this) += Access::Get(other);
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  Access::Get(*this) -= Access::Get(other);
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
  Access::Get(*this) *= Access::Get(other);
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
  // Checked before the value is touched, so a throw leaves this number as it was. The quotient is
  // cut toward zero: -7 / 2 is -3.
  if (other.IsZero()) throw DivisionByZero("division");
  Access::Get(*this) /= Access::Get(other);
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
  if (other.IsZero()) throw DivisionByZero("remainder");
  // The remainder takes the sign of the left operand: -7 % 2 is -1, which fits the quotient, as -3
  // * 2 - 1 = -7.
  Access::Get(*this) %= Access::Get(other);
  return *this;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  BigInteger result(a);
  result += b;
  return result;
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
  BigInteger result(a);
  result -= b;
  return result;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger result(a);
  result *= b;
  return result;
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  BigInteger result(a);
  result /= b;
  return result;
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
  BigInteger result(a);
  result %= b;
  return result;
}

bool operator==(const BigInteger& a, const BigInteger& b) noexcept { return BigInteger::Access::Compare(a, b) == 0; }

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept {
  // compare gives an int whose sign alone matters; comparing it with 0 turns it into an ordering.
  return BigInteger::Access::Compare(a, b) <=> 0;
}

}  // namespace game
