// The save file's key: a setting of 32 ASCII characters, kept in a small file in the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveKey {
 public:
  static constexpr std::string_view kDefault = "60519364185072946315870429163058";
  static constexpr std::string_view kFileName = "save_key.txt";

  // The key written in `dataFolder`/save_key.txt (one line), or the default when there is no such
  // file. A file that holds no usable key is logged and the default is used.
  static std::string Load(const std::optional<std::filesystem::path>& dataFolder);
  // 32 printable ASCII characters, no spaces.
  static bool IsValid(std::string_view key);
};

}  // namespace game
