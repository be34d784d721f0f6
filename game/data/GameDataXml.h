// The XML form of the player's record: the saved members in their fixed order and their value formats.
#pragma once

#include "game/data/XmlSaver.h"

#include <string>
#include <string_view>

namespace game {

class GameDataXml {
 public:
  static std::string Write(const GameData& data);
  // A value that does not read as its member's type leaves the default and is listed in `problems`.
  static XmlSaver::Parsed Read(std::string_view text);

  // The shortest text that reads back to the same 32-bit float ("." as decimal point).
  static std::string FormatFloat(float value);
};

}  // namespace game
