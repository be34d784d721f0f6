// Mapping locale names such as "zh_CN.UTF-8" or "en_GB" to the languages the game knows.
#include "engine/platform/SystemLanguage.h"

#include <string>

namespace engine {
namespace {

// A locale name is language[_territory or -script][.codeset][@modifier].
struct LocaleName {
  // Both fields are views into the string given to Split and are valid only while it lives.
  std::string_view language;
  std::string_view rest;  // what follows the '_' or '-' after the language, if any
};

// Cuts at the first separator: "zh_CN.UTF-8" gives "zh" and "CN.UTF-8", while "en.UTF-8" gives
// "en" and an empty rest, since a codeset or modifier is not a territory.
LocaleName Split(std::string_view locale) {
  const size_t end = locale.find_first_of("_-.@");
  if (end == std::string_view::npos) return {locale, {}};
  const bool hasTerritory = locale[end] == '_' || locale[end] == '-';
  return {locale.substr(0, end), hasTerritory ? locale.substr(end + 1) : std::string_view{}};
}

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  for (const std::string_view prefix : prefixes) {
    if (text.starts_with(prefix)) return true;
  }
  return false;
}

SystemLanguage FromLocale(std::string_view locale) {
  const LocaleName name = Split(locale);
  if (name.language == "C" || name.language == "POSIX" || name.language == "en") return SystemLanguage::English;
  if (name.language != "zh") return SystemLanguage::Other;
  // Matched by prefix because the rest may still carry a codeset, as in "CN.UTF-8". The match is
  // case-sensitive, and a bare "zh" or another territory falls through to Chinese.
  if (StartsWithAny(name.rest, {"CN", "SG", "Hans"})) return SystemLanguage::ChineseSimplified;
  if (StartsWithAny(name.rest, {"TW", "HK", "MO", "Hant"})) return SystemLanguage::ChineseTraditional;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage DetectSystemLanguage(const EnvironmentReader& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = env(name);
    // The first non-empty value settles the answer even when it maps to Other; the later variables
    // are then not read.
    if (value && !value->empty()) return FromLocale(*value);
  }
  return SystemLanguage::English;
}

// Only exact matches count. Here "zh" means ChineseSimplified, whereas the bare locale "zh" gives
// Chinese.
std::optional<SystemLanguage> ParseLanguageOption(std::string_view option) {
  if (option == "en") return SystemLanguage::English;
  if (option == "zh") return SystemLanguage::ChineseSimplified;
  return std::nullopt;
}

}  // namespace engine
