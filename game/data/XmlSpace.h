// XML white space around a value (space, tab, carriage return, line feed), which the value readers ignore.
#pragma once

#include <string_view>

namespace game {

inline std::string_view TrimXmlSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace game
