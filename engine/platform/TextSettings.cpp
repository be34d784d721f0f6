// Reading one text setting: the first line "key=..." wins; a line without "=" is skipped.
#include "engine/platform/TextSettings.h"

#include "engine/Engine.h"
#include "engine/platform/FileIO.h"

namespace engine {

// Reads the whole file again on each call, so an edit shows at the next lookup. The key must match
// exactly up to the first '=', spaces included, and the text may hold further ones: "a=b=c" gives
// "b=c" for "a".
std::optional<std::string> TextSettings::Get(std::string_view key) {
  if (!Engine::HasCurrent() || !Engine::Current().DataFolder()) return std::nullopt;
  const std::optional<std::string> text = ReadWholeFile(*Engine::Current().DataFolder() / kFileName);
  if (!text) return std::nullopt;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == rest.npos ? std::string_view{} : rest.substr(end + 1);
    // Otherwise a Windows line ending would become part of the text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t equals = line.find('=');
    if (equals != line.npos && line.substr(0, equals) == key) return std::string(line.substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace engine
