// Showing and importing the save file with the game's own cipher and format.
#include "game/data/SaveTool.h"

#include "engine/platform/FileIO.h"
#include "game/data/GameDataManager.h"
#include "game/data/SaveKey.h"
#include "game/data/XmlSaver.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <ostream>

namespace game {
namespace {

// The three bytes that mark UTF-8 text; SerializeObject puts them at the start of each record.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path SaveFile(const std::filesystem::path& dataFolder) {
  return dataFolder / GameDataManager::dataFileName;
}

// Copies the current save (if any) next to it; false with a message when that fails.
bool BackUp(const std::filesystem::path& file, std::filesystem::path& backup, std::ostream& err) {
  // With no save there is nothing to keep: `backup` stays empty, and SaveImport then leaves out
  // its note on the kept copy.
  if (!XmlSaver::hasFile(file)) return true;
  const std::optional<std::string> bytes = engine::ReadWholeFile(file);
  std::string error = "it cannot be read";
  backup = engine::StampedSiblingName(file, "before-import");
  // A failed read skips the write, so the reason set above is the one printed.
  if (bytes && engine::WriteFileAtomically(backup, *bytes, &error)) return true;
  fmt::print(err, "cannot keep a copy of the current save {}: {}; nothing imported\n", file.string(), error);
  return false;
}

}  // namespace

int SaveTool::SaveShow(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = SaveFile(dataFolder);
  if (!XmlSaver::hasFile(file)) {
    fmt::print(err, "no save file at {}\n", file.string());
    return 1;
  }
  const XmlSaver saver(SaveKey::Load(dataFolder));
  std::string error;
  std::optional<std::string> xml = saver.LoadXML(file, &error);
  if (!xml) {
    fmt::print(err, "save file {} cannot be decoded: {}\n", file.string(), error);
    return 1;
  }
  std::string_view text = *xml;
  // Takes the mark off the printed text. The view points into `xml`, so `xml` has to outlive it.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  out << text << '\n';
  return 0;
}

int SaveTool::SaveImport(const std::filesystem::path& xmlFile, const std::filesystem::path& dataFolder,
                         std::ostream& out, std::ostream& err) {
  const std::optional<std::string> xml = engine::ReadWholeFile(xmlFile);
  if (!xml) {
    fmt::print(err, "cannot read {}\n", xmlFile.string());
    return 1;
  }
  // The key comes from the target folder, so SaveShow on that folder loads the same key and can
  // decipher the import.
  const XmlSaver saver(SaveKey::Load(dataFolder));
  const XmlSaver::Parsed parsed = saver.DeserializeObject(*xml);
  if (!parsed.record) {
    fmt::print(err, "{} is not a save record: {}\n", xmlFile.string(), parsed.error);
    return 1;
  }
  // A value that could not be read sits in the record at its default. Writing it would replace
  // real progress with defaults, so a single problem stops the import before the disk is touched.
  if (!parsed.problems.empty()) {
    for (const std::string& problem : parsed.problems) fmt::print(err, "{}: {}\n", xmlFile.string(), problem);
    fmt::print(err, "nothing imported\n");
    return 1;
  }
  const std::filesystem::path file = SaveFile(dataFolder);
  std::filesystem::path backup;
  // The copy comes after the checks and before the write: a rejected file leaves no stray copy,
  // and a failed copy leaves the current save as it was.
  if (!BackUp(file, backup, err)) return 1;
  std::string error;
  // Writes the record serialized anew, not the input's own text, so elements the reader ignored do
  // not reach the save.
  if (!saver.CreateXML(file, saver.SerializeObject(*parsed.record), &error)) {
    fmt::print(err, "cannot write the save: {}\n", error);
    return 1;
  }
  fmt::print(out, "imported {} as {}", xmlFile.string(), file.string());
  if (!backup.empty()) fmt::print(out, " (the previous save is kept as {})", backup.string());
  fmt::print(out, "\n");
  return 0;
}

}  // namespace game
