// Text resources from the asset root.
#include "engine/Resources.h"

#include "engine/platform/FileIO.h"

namespace engine {
namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = "assets";
  return root;
}
}  // namespace

void Resources::SetAssetRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& Resources::AssetRoot() { return Root(); }

std::optional<std::filesystem::path> Resources::FindText(std::string_view path) {
  if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
  const std::filesystem::path base = Root() / std::filesystem::path(path);
  for (const char* extension : {".xml", ".txt", ""}) {
    std::filesystem::path candidate = base;
    candidate += extension;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = FindText(path);
  return file ? ReadWholeFile(*file) : std::nullopt;
}

}  // namespace engine
