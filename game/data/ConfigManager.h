// The manager of one configuration table: its rows by id, loaded once at start-up.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

template <typename Row>
class ConfigManager {
 public:
  // Reads the table and fills the map in document order; false, with the reason, when the table
  // cannot be loaded. An id that comes twice keeps its first row.
  bool LoadData(std::string* reason = nullptr);

  // The row, or nullptr when the table has no row with that id.
  const Row* GetData(int32_t id) const;
  bool JudgeHasData(int32_t id) const { return dict_.contains(id); }
  // The largest n for which rows 1 to n all exist: the highest level a level-indexed table serves.
  // A row dropped in the middle ends the levels there instead of leaving a hole.
  int32_t Highest() const { return highest_; }
  const std::map<int32_t, Row>& dict() const { return dict_; }

 private:
  std::map<int32_t, Row> dict_;
  int32_t highest_ = 0;
};

}  // namespace game
