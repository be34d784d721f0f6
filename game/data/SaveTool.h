// The save tool behind `gearfall save show` and `gearfall save import`: the save file as readable XML
// and an XML record written back as the save.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace game {

class SaveTool {
 public:
  // Prints the deciphered XML of the save in `dataFolder`. 0 on success; otherwise a message on `err`.
  static int SaveShow(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err);
  // Checks that `xmlFile` is a GameData record whose every value reads, then writes it as the save
  // in `dataFolder` (safely; a previous save is kept as a copy). 0 on success.
  static int SaveImport(const std::filesystem::path& xmlFile, const std::filesystem::path& dataFolder,
                        std::ostream& out, std::ostream& err);
};

}  // namespace game
