// gearfall_levels: writes the level scene files from the layouts in this folder.
//   gearfall_levels [FOLDER]   (default: assets/LevelData, relative to the working folder)
#include "tools/levels/LevelScene.h"
#include "tools/levels/SceneLayouts.h"
#include "tools/levels/SceneWriter.h"

#include <fmt/core.h>

#include <filesystem>

int main(int argc, char** argv) {
  if (argc > 2) {
    fmt::print(stderr, "usage: {} [FOLDER]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : "assets/LevelData";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    fmt::print(stderr, "cannot create {}: {}\n", folder.string(), error.message());
    return 1;
  }
  for (const tools::SceneLayout& layout : tools::SceneLayouts::All()) {
    if (!tools::SceneWriter::Save(tools::LevelScene::Build(layout), folder)) return 1;
  }
  fmt::print("wrote {} scene files to {}\n", tools::SceneLayouts::All().size(), folder.string());
  return 0;
}
