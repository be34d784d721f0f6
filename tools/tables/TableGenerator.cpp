// gearfall_tables: writes the six configuration tables from the rules in this folder.
//   gearfall_tables [FOLDER]   (default: assets/Config, relative to the working folder)
#include "tools/tables/GoldTable.h"
#include "tools/tables/LevelTable.h"
#include "tools/tables/PlayerTable.h"
#include "tools/tables/StringTable.h"
#include "tools/tables/WeaponTables.h"

#include <fmt/core.h>

#include <filesystem>

// Builds all six tables first, then saves them one by one into a single folder, which it creates
// if needed. The exit code is 2 for too many arguments, 1 when the folder or a table cannot be
// written, and 0 on success.
int main(int argc, char** argv) {
  if (argc > 2) {
    fmt::print(stderr, "usage: {} [FOLDER]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : "assets/Config";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    fmt::print(stderr, "cannot create {}: {}\n", folder.string(), error.message());
    return 1;
  }
  const tools::TableWriter tables[] = {tools::PlayerTable::Build(),        tools::LevelTable::Build(),
                                       tools::GoldTable::Build(),          tools::WeaponTables::BuildArms(),
                                       tools::WeaponTables::BuildLimits(), tools::StringTable::Build()};
  for (const tools::TableWriter& table : tables) {
    // Save has already printed a message. Tables saved earlier in the loop stay on disk, so a
    // failed run can leave new files beside old ones.
    if (!table.Save(folder)) return 1;
  }
  fmt::print("wrote the six tables to {}\n", folder.string());
  return 0;
}
