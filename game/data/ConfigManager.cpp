// Filling a table's map, and the lookups every reader goes through.
#include "game/data/ConfigManager.h"

#include "engine/Log.h"
#include "game/data/ConfigLoadManager.h"

namespace game {

// Rebuilds one table's map from freshly parsed rows and works out how far its ids run without a
// gap from 1; lookups then read that map.
template <typename Row>
bool ConfigManager<Row>::LoadData(std::string* reason) {
  std::optional<std::vector<Row>> rows = ConfigLoadManager::Load<Row>(reason);
  // Cleared before the failure check, so a failed reload leaves an empty table and not the old
  // rows.
  dict_.clear();
  // Ids 1, 2 and 4 end at 2; without an id 1 it stays 0.
  highest_ = 0;
  if (!rows) return false;
  for (Row& row : *rows) {
    const int32_t id = row.id;
    if (!dict_.try_emplace(id, std::move(row)).second) {
      engine::Log::Warning("{}: id {} appears again; the first row with it is kept", Row::kTableName, id);
    }
  }
  while (dict_.contains(highest_ + 1)) ++highest_;
  return true;
}

template <typename Row>
const Row* ConfigManager<Row>::GetData(int32_t id) const {
  const auto found = dict_.find(id);
  return found == dict_.end() ? nullptr : &found->second;
}

template class ConfigManager<PlayerConfig>;
template class ConfigManager<LevelConfig>;
template class ConfigManager<GoldConfig>;
template class ConfigManager<armsConfig>;
template class ConfigManager<limitConfig>;
template class ConfigManager<StringConfig>;

}  // namespace game
