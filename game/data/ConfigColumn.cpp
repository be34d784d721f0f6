// Parsing a table attribute by the type of its field: decimal integers, decimal numbers, texts.
#include "game/data/ConfigColumn.h"

#include "game/core/BigInteger.h"
#include "game/data/XmlSpace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

namespace game {
namespace {

std::string_view Number(std::string_view text) {
  text = TrimXmlSpace(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}

// Eight bytes are all digits when each high nibble is 3 and adding 6 to each leaves it 3 (0x3A-0x3F
// carry into the high nibble). Long hit-point cells are most of the tables' bytes.
bool EightDigits(const char* bytes) {
  constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
  constexpr uint64_t kThrees = 0x3030303030303030u;
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return (word & kHigh) == kThrees && ((word + 0x0606060606060606u) & kHigh) == kThrees;
}

// Bare digits, not too many: nearly every decimal cell of the tables, accepted without the full reader.
bool PlainDigits(std::string_view text) {
  if (text.empty() || text.size() > kMaxTableDigits) return false;
  size_t at = 0;
  for (; at + 8 <= text.size(); at += 8)
    if (!EightDigits(text.data() + at)) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

template <typename T>
bool ReadWhole(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* ParseConfigField(std::string_view text, int32_t& field, bool) {
  return ReadWhole(Number(text), field) ? nullptr : "is not a 32-bit integer";
}

const char* ParseConfigField(std::string_view text, float& field, bool) {
  return ReadWhole(Number(text), field) && std::isfinite(field) ? nullptr : "is not a decimal number";
}

const char* ParseConfigField(std::string_view text, std::string& field, bool decimal) {
  if (decimal && !PlainDigits(text) && !BigInteger::IsDecimal(text)) return "is not a decimal integer";
  field = text;
  return nullptr;
}

namespace {

template <typename Number>
std::optional<std::string> OutsideOf(Number value, ConfigRange range) {
  if (value >= range.low && value <= range.high) return std::nullopt;
  if (range.high == std::numeric_limits<double>::max()) return fmt::format("is below {}", range.low);
  return fmt::format("is outside {} to {}", range.low, range.high);
}

}  // namespace

std::optional<std::string> ConfigFieldOutOfRange(int32_t value, bool, ConfigRange range) {
  return OutsideOf(value, range);
}

std::optional<std::string> ConfigFieldOutOfRange(float value, bool, ConfigRange range) {
  return OutsideOf(value, range);
}

std::optional<std::string> ConfigFieldOutOfRange(const std::string& value, bool decimal, ConfigRange) {
  // Starting with a digit and no longer than the limit: neither negative nor too long, whatever follows.
  const bool shortAndUnsigned = value.size() <= kMaxTableDigits && !value.empty() && value[0] >= '0' && value[0] <= '9';
  if (!decimal || shortAndUnsigned) return std::nullopt;
  std::string_view digits = TrimXmlSpace(value);
  if (digits.starts_with('-') && digits.find_first_not_of("0", 1) != std::string_view::npos) return "is negative";
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() > kMaxTableDigits) return fmt::format("has more than {} digits", kMaxTableDigits);
  return std::nullopt;
}

}  // namespace game
