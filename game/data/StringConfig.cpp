// The columns of the string table.
#include "game/data/StringConfig.h"

namespace game {

const ConfigColumns<StringConfig>& StringConfig::Columns() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Each entry pairs a column name with its member.
  static const ConfigColumns<StringConfig> columns = {
      {"id", &StringConfig::id},
      {"chinese_text", &StringConfig::chinese_text},
      {"english_text", &StringConfig::english_text},
      {"traditionalchinese_text", &StringConfig::traditionalchinese_text},
  };
  return columns;
}

}  // namespace game
