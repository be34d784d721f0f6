// A fresh asset root for one test: resources resolve in it until the test ends, then the old root is back.
#pragma once

#include "engine/Resources.h"
#include "engine/platform/FileIO.h"
#include "tests/engine/platform/TempFolder.h"

#include <filesystem>
#include <string_view>

namespace engine {

class TempAssetRoot {
 public:
  TempAssetRoot() : previous_(Resources::AssetRoot()) { Resources::SetAssetRoot(folder_.Path()); }
  ~TempAssetRoot() { Resources::SetAssetRoot(previous_); }
  TempAssetRoot(const TempAssetRoot&) = delete;
  TempAssetRoot& operator=(const TempAssetRoot&) = delete;

  // Writes `relativePath` (folders made as needed), e.g. "Config/LevelConfig.xml".
  void Write(const std::filesystem::path& relativePath, std::string_view text) const {
    const std::filesystem::path file = folder_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, text);
  }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return folder_ / name; }

 private:
  TempFolder folder_;
  std::filesystem::path previous_;
};

}  // namespace engine
