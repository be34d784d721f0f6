// The XML of a save record around the given member elements, as the game writes it.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

inline std::string RecordXml(std::string_view members) {
  return fmt::format(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><GameData "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">{}"
      "</GameData>",
      members);
}

}  // namespace game
