// An asset root of hand-written tables for one test; the shipped asset root comes back afterwards.
#pragma once

#include "tests/engine/TempAssetRoot.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

class TableFolder {
 public:
  TableFolder() { std::filesystem::create_directories(root_ / "Config"); }

  // Writes Config/<table>.xml with `rows` inside a document element.
  void Write(std::string_view table, std::string_view rows) const {
    WriteRaw(table, "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>" + std::string(rows) + "</root>");
  }
  void WriteRaw(std::string_view table, std::string_view text) const {
    root_.Write(std::filesystem::path("Config") / (std::string(table) + ".xml"), text);
  }
  // Copies the shipped tables in, so that a test can replace one of them.
  void CopyShipped(const std::filesystem::path& shippedRoot) const {
    for (const auto& entry : std::filesystem::directory_iterator(shippedRoot / "Config")) {
      std::filesystem::copy_file(entry.path(), root_ / "Config" / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

 private:
  engine::TempAssetRoot root_;
};

}  // namespace game
