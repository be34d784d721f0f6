// Creating, loading and saving the player's record; a save file that cannot be used is kept aside.
#include "game/data/GameDataManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/FileIO.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataRepair.h"

namespace game {
void GameDataManager::Awake() {
  RegisterInstance(this);
  xs = XmlSaver(SaveKey::Load(GetDataPath()));
  gameData.key = engine::Engine::Current().DeviceId();
  Load();
  GameDataRepair::AfterLoad(gameData);
  if (ConfigLoadManager::Loaded()) RepairAgainstTables();
}

void GameDataManager::OnDestroy() { UnregisterInstance(this); }

std::optional<std::filesystem::path> GameDataManager::GetDataPath() const {
  return engine::Engine::Current().DataFolder();
}

void GameDataManager::Load() {
  const std::optional<std::filesystem::path> folder = GetDataPath();
  if (!folder) {
    engine::Log::Info("no data folder: the save data lives in memory and is not written");
    return;
  }
  const std::filesystem::path file = *folder / dataFileName;
  if (!XmlSaver::hasFile(file)) {
    Save();
    return;
  }
  std::string error;
  const std::optional<std::string> text = xs.LoadXML(file, &error);
  if (!text) {
    KeepAside(file, error);
    return;
  }
  XmlSaver::Parsed parsed = xs.DeserializeObject(*text);
  if (!parsed.record) {
    KeepAside(file, parsed.error);
    return;
  }
  for (const std::string& problem : parsed.problems) engine::Log::Warning("save file {}: {}", file.string(), problem);
  gameData = std::move(*parsed.record);
}

bool GameDataManager::Save() {
  const std::optional<std::filesystem::path> folder = GetDataPath();
  if (!folder) return true;
  if (saveBlocked_) {
    engine::Log::Error("not saving: the damaged save file in {} could not be moved aside", folder->string());
    return false;
  }
  std::string error;
  if (!xs.CreateXML(*folder / dataFileName, xs.SerializeObject(gameData), &error)) {
    engine::Log::Error("cannot save the game data: {}", error);
    return false;
  }
  return true;
}

void GameDataManager::RepairAgainstTables() { GameDataRepair::AgainstTables(gameData); }

// The player's data may still be in there: it is never overwritten, only renamed.
void GameDataManager::KeepAside(const std::filesystem::path& file, std::string_view reason) {
  const std::filesystem::path aside = engine::StampedSiblingName(file, "damaged");
  std::error_code code;
  std::filesystem::rename(file, aside, code);
  if (code) {
    saveBlocked_ = true;
    engine::Log::Error(
        "save file {} cannot be loaded ({}) nor moved aside ({}); starting from the defaults "
        "without saving",
        file.string(), reason, code.message());
    return;
  }
  engine::Log::Error("save file {} cannot be loaded ({}); kept as {}, starting from the defaults", file.string(),
                     reason, aside.string());
  Save();
}

}  // namespace game
