// Writes one configuration table as XML: one element per row, columns as attributes in the given order.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tools {

class TableWriter {
 public:
  using Row = std::vector<std::pair<std::string, std::string>>;

  explicit TableWriter(std::string table) : table_(std::move(table)) {}
  void Add(const Row& row);
  // Writes <folder>/<table>.xml; false (and a message on stderr) when it cannot.
  bool Save(const std::filesystem::path& folder) const;

 private:
  std::string table_;
  std::string rows_;
};

}  // namespace tools
