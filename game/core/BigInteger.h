// Arbitrary-precision signed integer for hit points, attack, gold and prices.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A signed integer of any size. The value lives in a Boost.Multiprecision cpp_int that BigInteger.cpp
// constructs inside `storage_`, so this header stays free of Boost. Values whose magnitude fits the
// cpp_int's inline limbs (below 2^128 on 64-bit targets) never touch the heap.
//
// Implicit from the built-in signed integer types, so `BigInteger x = 5;`, `x + 1`, `x < int64_t{...}`
// all work. Unsigned and floating-point arguments do not convert (ambiguous on purpose), and bool is
// deleted, so nothing is silently reinterpreted.
class BigInteger {
 public:
  BigInteger() noexcept;  // 0
  BigInteger(int value) noexcept;
  BigInteger(long value) noexcept;
  BigInteger(long long value) noexcept;
  BigInteger(bool) = delete;

  // Decimal text as accepted by Parse; throws std::invalid_argument quoting `decimal` otherwise.
  explicit BigInteger(std::string_view decimal);

  BigInteger(const BigInteger& other);
  BigInteger(BigInteger&& other) noexcept;  // leaves `other` equal to 0
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;  // leaves `other` equal to 0
  ~BigInteger();

  // An optional '-' or '+', then one or more ASCII digits, nothing else (no spaces, no "0x").
  // Leading zeros are allowed: "007" is 7, "-0" is 0. nullopt for anything else.
  static std::optional<BigInteger> Parse(std::string_view text);
  static bool IsDecimal(std::string_view text);

  // 10^exponent; throws std::domain_error when exponent is negative.
  static BigInteger Pow10(int exponent);

  // Decimal, "-" before negatives, no leading zeros, "0" for zero.
  std::string ToString() const;
  // Digits of the absolute value: 1 for 0, 2 for -10, 25 for 10^24.
  int DecimalDigits() const;

  bool IsZero() const noexcept;
  int Sign() const noexcept;  // -1, 0 or 1
  // The nearest double (ties to even); +-infinity beyond the double range.
  double ToDouble() const;
  // nullopt when the value is outside [INT64_MIN, INT64_MAX].
  std::optional<int64_t> ToInt64() const;

  BigInteger operator-() const;
  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  BigInteger& operator*=(const BigInteger& other);
  // Division truncates toward zero and the remainder takes the sign of the dividend, as for int:
  // -7 / 2 == -3, -7 % 2 == -1, 7 % -2 == 1. Both throw std::domain_error when `other` is 0.
  BigInteger& operator/=(const BigInteger& other);
  BigInteger& operator%=(const BigInteger& other);

  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);  // throws std::domain_error on 0
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b);  // throws std::domain_error on 0

  friend bool operator==(const BigInteger& a, const BigInteger& b) noexcept;
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept;

 private:
  struct Access;  // defined in BigInteger.cpp, reaches the cpp_int in storage_

  static constexpr std::size_t kStorageSize = 32;
  // What a cpp_int needs; more than std::max_align_t on some targets (8 on wasm32).
  static constexpr std::size_t kStorageAlign = 16;
  alignas(kStorageAlign) unsigned char storage_[kStorageSize];
};

}  // namespace game
