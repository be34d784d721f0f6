// The player's settings: key -> int, kept in one text file in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// One "key=value" line per key, keys sorted, UTF-8. Every change is saved at once: settings
// are few and rarely change, and a crash must never lose a switch the player flipped.
class SettingsStore {
 public:
  // Loads `file`; a missing file is an empty store. An empty path keeps the settings in memory only.
  explicit SettingsStore(std::filesystem::path file);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  // Keys may hold any character but '=', newline and NUL, and may not be empty.
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Writes the file if anything changed since it was last written; false when that fails.
  bool Save();

 private:
  void Load();
  bool LoadLine(std::string_view line, int number);
  bool MoveOldFileAside();

  std::filesystem::path file_;
  std::map<std::string, int32_t, std::less<>> values_;
  bool dirty_ = false;
  // The file on disk held something we could not load: keep a copy before replacing it.
  bool keepOldFile_ = false;
};

}  // namespace engine
