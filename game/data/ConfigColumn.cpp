// Parsing a table attribute by the type of its field: decimal integers, decimal numbers, texts.
#include "game/data/ConfigColumn.h"

#include "game/core/BigInteger.h"
#include "game/data/XmlSpace.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

std::string_view Number(std::string_view text) {
  text = TrimXmlSpace(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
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
  if (decimal && !BigInteger::IsDecimal(text)) return "is not a decimal integer";
  field = text;
  return nullptr;
}

}  // namespace game
