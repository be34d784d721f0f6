// The six configuration tables: their managers, the start-up load and the one table reader.
#pragma once

#include "game/data/ConfigManager.h"
#include "game/data/GoldConfig.h"
#include "game/data/LevelConfig.h"
#include "game/data/PlayerConfig.h"
#include "game/data/StringConfig.h"
#include "game/data/armsConfig.h"
#include "game/data/limitConfig.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

using PlayerConfigManager = ConfigManager<PlayerConfig>;
using LevelConfigManager = ConfigManager<LevelConfig>;
using GoldConfigManager = ConfigManager<GoldConfig>;
using armsConfigManager = ConfigManager<armsConfig>;
using limitConfigManager = ConfigManager<limitConfig>;
using StringConfigManager = ConfigManager<StringConfig>;

// The outcome of the start-up load: the first table that could not be loaded, if any.
struct ConfigLoadResult {
  bool ok = true;
  std::string table;
  std::filesystem::path file;
  std::string reason;

  // The line the root stops the start-up with.
  std::string Message() const;
};

// The six tables of one engine (its context): each test's engine starts without any.
struct ConfigTables {
  PlayerConfigManager playerConfig;
  LevelConfigManager levelConfig;
  GoldConfigManager goldConfig;
  armsConfigManager armsConfigM;
  limitConfigManager limitConfigM;
  StringConfigManager stringConfig;
  bool loaded = false;
};

class ConfigLoadManager {
 public:
  // The running engine's tables.
  static PlayerConfigManager& playerConfig() { return Tables().playerConfig; }
  static LevelConfigManager& levelConfig() { return Tables().levelConfig; }
  static GoldConfigManager& goldConfig() { return Tables().goldConfig; }
  static armsConfigManager& armsConfigM() { return Tables().armsConfigM; }
  static limitConfigManager& limitConfigM() { return Tables().limitConfigM; }
  static StringConfigManager& stringConfig() { return Tables().stringConfig; }

  // Loads all six tables in their fixed order. The game cannot run without them: a table that
  // cannot be read, is not well-formed or holds no usable row fails the load, and the result names it.
  static ConfigLoadResult LoadLocalConfig();
  // All six tables are loaded and usable.
  static bool Loaded() { return Tables().loaded; }

  // Reads the rows of table T from "Config/" + its name; nullopt (with the reason) when the file
  // cannot be loaded or parsed. Bad rows are dropped with two error lines each.
  template <typename T>
  static std::optional<std::vector<T>> Load(std::string* reason = nullptr);
  // The same from the table's text.
  template <typename T>
  static std::optional<std::vector<T>> Parse(std::string_view text, std::string* reason = nullptr);

  // The file a table is read from (or would be, when it is missing).
  static std::filesystem::path TableFile(std::string_view tableName);

 private:
  static ConfigTables& Tables();
};

}  // namespace game
