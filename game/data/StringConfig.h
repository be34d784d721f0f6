// A row of the string table: one screen text in each language.
#pragma once

#include "game/data/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct StringConfig {
  static constexpr std::string_view kTableName = "StringConfig";
  static const ConfigColumns<StringConfig>& Columns();

  int32_t id = 0;
  std::string chinese_text;
  std::string english_text;
  std::string traditionalchinese_text;
};

}  // namespace game
