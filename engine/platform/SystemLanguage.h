// The player's language from the locale variables or the --lang option.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Environment.h"

namespace engine {

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

// The first of LC_ALL, LC_MESSAGES, LANG that is set and non-empty decides, as it does for
// every other program; "C" and "POSIX" mean English, and so does no locale at all.
SystemLanguage DetectSystemLanguage(const EnvironmentReader& env);

// --lang: "en" or "zh" (simplified Chinese); anything else is not a language we ship.
std::optional<SystemLanguage> ParseLanguageOption(std::string_view option);

}  // namespace engine
