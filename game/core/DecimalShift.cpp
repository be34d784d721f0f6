// fmt writes a float in its shortest round-trip form, which is the decimal the table wrote.
#include "game/core/DecimalShift.h"

#include <fmt/format.h>

namespace game {

// Moves the decimal point through the text instead of multiplying: 2.14 by one place becomes "214"
// with the point after 2 digits, "21.4". Missing places are filled with zeros, then outer zeros
// are trimmed; the min keeps the last digit of an all-zero whole part. Negative zero loses its
// sign.
std::string ShiftedDecimal(float p_value, int p_places) {
  std::string digits = fmt::format("{}", p_value);
  if (digits.find_first_not_of("-0123456789.") != std::string::npos) return digits;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  size_t point = digits.find('.');
  if (point == std::string::npos)
    point = digits.size();
  else
    digits.erase(point, 1);
  point += static_cast<size_t>(p_places > 0 ? p_places : 0);
  if (digits.size() < point) digits.append(point - digits.size(), '0');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  std::string text = fraction.empty() ? whole : whole + "." + fraction;
  return negative && text != "0" ? "-" + text : text;
}

}  // namespace game
