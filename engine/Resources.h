// Shipped resources by path under the asset root: "Config/LevelConfig" is assets/Config/LevelConfig.xml.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  static void SetAssetRoot(std::filesystem::path root);
  static const std::filesystem::path& AssetRoot();
  // The file a text resource path resolves to (".xml", then ".txt", then the path as given).
  static std::optional<std::filesystem::path> FindText(std::string_view path);
  // The whole text of a resource; nullopt when it is missing or unreadable.
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
