// Loading, checking and saving the settings file.
#include "engine/platform/SettingsStore.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

// Keeps a sorted map of integer settings in step with a text file. Construction loads the file
// line by line, and reads are then answered from the map alone. A change through SetInt or
// DeleteKey marks the store dirty and calls Save, which rewrites the whole file. Content that
// could not be loaded sets keepOldFile_, and Save then renames the old file aside first, so the
// skipped lines are not overwritten. A failed save leaves dirty_ set, so the next Save tries
// again.
bool IsValidKey(std::string_view key) {
  // The explicit length 3 keeps the NUL in the search set; without it the set would end before the
  // NUL.
  return !key.empty() && key.find_first_of(std::string_view("=\n\0", 3)) == key.npos;
}

std::optional<int32_t> ParseValue(std::string_view text) {
  if (text.ends_with('\r')) text.remove_suffix(1);  // a file edited on Windows
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked as well: "12x"
  // yields 12 but is refused. An empty text or a number beyond 32 bits reports an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Serialize(const std::map<std::string, int32_t, std::less<>>& values) {
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
  return text;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void SettingsStore::Load() {
  if (file_.empty()) return;
  const std::optional<std::string> text = ReadWholeFile(file_);
  if (!text) {
    std::error_code code;
    // symlink_status does not follow links, so a link to a missing target counts as an existing
    // file that cannot be read, not as a first start.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file_, code));
    if (!exists) return;
    Log::Error("settings file {} cannot be read; starting with default settings", file_.string());
    keepOldFile_ = true;
    return;
  }
  std::string_view rest = *text;
  for (int number = 1; !rest.empty(); ++number) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // Without a further newline the rest becomes empty, so an unterminated last line is still
    // loaded and then ends the loop.
    rest = end == rest.npos ? std::string_view{} : rest.substr(end + 1);
    if (!LoadLine(line, number)) keepOldFile_ = true;
  }
}

bool SettingsStore::LoadLine(std::string_view line, int number) {
  if (line.empty() || line == "\r") return true;
  const size_t equals = line.find('=');
  const std::string_view key = line.substr(0, equals);
  if (equals == line.npos || !IsValidKey(key)) {
    Log::Warning("settings file {} line {}: not a key=value line, skipped", file_.string(), number);
    return false;
  }
  const std::optional<int32_t> value = ParseValue(line.substr(equals + 1));
  if (!value) {
    Log::Warning("settings file {} line {}: value of '{}' is not a 32-bit integer, skipped", file_.string(), number,
                 key);
    return false;
  }
  // When a key is repeated in the file, its last valid line wins.
  values_.insert_or_assign(std::string(key), *value);
  return true;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::SetInt(std::string_view key, int value) {
  if (!IsValidKey(key)) {
    // The debug format escapes the key, so a newline or NUL in it shows up in the log.
    Log::Error("setting key {:?} is empty or holds '=', a newline or NUL; not stored", key);
    return;
  }
  const auto found = values_.find(key);
  // Setting the value already held does not touch the file. A key not stored yet is written
  // whatever its value.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
  Save();
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
  Save();
}

bool SettingsStore::Save() {
  if (!dirty_ || file_.empty()) return true;
  // This must come before the write, which would replace the unreadable content. If the rename
  // fails, nothing is written.
  if (keepOldFile_ && !MoveOldFileAside()) return false;
  std::string error;
  if (!WriteFileAtomically(file_, Serialize(values_), &error)) {
    Log::Error("cannot save settings: {}", error);
    return false;
  }
  dirty_ = false;
  return true;
}

bool SettingsStore::MoveOldFileAside() {
  const std::filesystem::path aside = StampedSiblingName(file_, "damaged");
  std::error_code code;
  std::filesystem::rename(file_, aside, code);
  if (code == std::errc::no_such_file_or_directory) {
    keepOldFile_ = false;  // someone removed it meanwhile: nothing left to keep
    return true;
  }
  if (code) {
    Log::Error("cannot move damaged settings file {} aside: {}; not saving over it", file_.string(), code.message());
    return false;
  }
  Log::Warning("damaged settings file {} moved aside to {}", file_.string(), aside.string());
  // From here on the file is this store's own output, so later saves replace it directly.
  keepOldFile_ = false;
  return true;
}

}  // namespace engine
