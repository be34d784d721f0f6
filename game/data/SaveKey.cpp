// Reading the save key setting.
#include "game/data/SaveKey.h"

#include "engine/Log.h"
#include "engine/platform/FileIO.h"

#include <algorithm>

namespace game {

// Takes the save key from a file in the data folder and falls back to kDefault when there is no
// folder, no file or no valid key in it; only the last case is logged.
std::string SaveKey::Load(const std::optional<std::filesystem::path>& dataFolder) {
  if (!dataFolder) return std::string(kDefault);
  const std::filesystem::path file = *dataFolder / kFileName;
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return std::string(kDefault);
  // A failed read becomes an empty key, which IsValid then rejects.
  std::string key = engine::ReadWholeFile(file).value_or("");
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  if (IsValid(key)) return key;
  engine::Log::Error("save key file {} does not hold 32 printable ASCII characters; using the default key",
                     file.string());
  return std::string(kDefault);
}

bool SaveKey::IsValid(std::string_view key) {
  // Spaces are refused too, and bytes above 127 fail whether char is signed or not.
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace game
