// The string table's texts in the language the game shows.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class Language { chinese = 0, english = 1 };

// The language the texts are shown in: Chinese for any Chinese system language, else English.
Language CurrentLanguage();
// The string-table text of `p_id` in that language; empty for an unknown id.
std::string GetString(int32_t p_id);

}  // namespace game
