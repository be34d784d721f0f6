// Creating, loading and saving the player's record; a save file that cannot be used is kept aside.
#include "game/data/GameDataManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/FileIO.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataRepair.h"

namespace game {
// Owns the player's record from start-up to shutdown: reads and decrypts the save file, repairs
// what was read, and writes the record back when a save is pending. The saver must exist before
// Load, which decrypts with it and may already save. Before a file that was unreadable or needed
// repair can be overwritten, it is renamed or copied; if that fails, saving stays blocked. Checks
// against the tables run here when those are loaded, otherwise once the table load calls for them.
void GameDataManager::Awake() {
  RegisterInstance(this);
  xs = XmlSaver(SaveKey::Load(GetDataPath()));
  gameData.key = engine::Engine::Current().DeviceId();
  Load();
  if (GameDataRepair::AfterLoad(gameData) > 0) KeepRepairedCopy();
  if (ConfigLoadManager::Loaded()) RepairAgainstTables();
}

// Writes a save still pending from this frame, since no later LateUpdate will.
void GameDataManager::OnDestroy() {
  WritePendingSave();
  UnregisterInstance(this);
}

void GameDataManager::LateUpdate() { WritePendingSave(); }

// Nothing pending counts as success; otherwise the result is that of the write.
bool GameDataManager::WritePendingSave() { return !savePending_ || Save(); }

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
    // A first start writes the default record at once.
    Save();
    return;
  }
  std::string error;
  std::optional<std::string> bytes = engine::ReadWholeFile(file, &error);
  // Decryption is skipped when the read failed, so the error still holds the read's reason.
  const std::optional<std::string> text = bytes ? xs.Decrypt(*bytes, &error) : std::nullopt;
  if (!text) {
    KeepAside(file, error);
    return;
  }
  XmlSaver::Parsed parsed = xs.DeserializeObject(*text);
  if (!parsed.record) {
    KeepAside(file, parsed.error);
    return;
  }
  // Keeps the bytes exactly as read, still encrypted, for a later copy. It must be set before
  // KeepRepairedCopy is called, which does nothing without it.
  loaded_ = LoadedFile{file, std::move(*bytes)};
  for (const std::string& problem : parsed.problems) engine::Log::Warning("save file {}: {}", file.string(), problem);
  // Replaces the whole record, including the device id set in Awake.
  gameData = std::move(*parsed.record);
  if (!parsed.problems.empty()) KeepRepairedCopy();
}

bool GameDataManager::Save() {
  // Cleared before the outcome is known, so a failing write is not repeated by LateUpdate each
  // frame.
  savePending_ = false;
  const std::optional<std::filesystem::path> folder = GetDataPath();
  // Running without a data folder is a valid mode, not a failure.
  if (!folder) return true;
  if (saveBlocked_) {
    engine::Log::Error("not saving: the save file in {} could not be kept aside", folder->string());
    SaveFailed();
    return false;
  }
  std::string error;
  if (!xs.CreateXML(*folder / dataFileName, xs.SerializeObject(gameData), &error)) {
    engine::Log::Error("cannot save the game data: {}", error);
    SaveFailed();
    return false;
  }
  return true;
}

void GameDataManager::SaveFailed() {
  // Every failure is counted, but the event is held back until kSaveFailedPromptSeconds have
  // passed since the last one sent.
  ++saveFailures_;
  const double now = engine::Time::RealTime();
  if (lastSaveFailedPrompt_ && now - *lastSaveFailedPrompt_ < kSaveFailedPromptSeconds) return;
  lastSaveFailedPrompt_ = now;
  event_save_failed.SendEvent();
}

void GameDataManager::RepairAgainstTables() {
  if (GameDataRepair::AgainstTables(gameData) > 0) KeepRepairedCopy();
}

// The next save writes the repaired record over the file: the player's own values, including the one
// that could not be read, stay in a copy beside it.
void GameDataManager::KeepRepairedCopy() {
  // A record built from defaults has no file to preserve. The flag limits a load to one copy,
  // although problems in parsing, the repair after loading and the table checks can each ask for
  // it.
  if (!loaded_ || loaded_->copied) return;
  loaded_->copied = true;
  const std::filesystem::path copy = engine::StampedSiblingName(loaded_->file, "repaired");
  std::string error;
  if (!engine::WriteFileAtomically(copy, loaded_->bytes, &error)) {
    // Without a copy, the next save would destroy the only original, so Save refuses from here on.
    saveBlocked_ = true;
    engine::Log::Error("save file {} needed repair and no copy of it can be kept ({}); not saving over it",
                       loaded_->file.string(), error);
    return;
  }
  engine::Log::Warning("save file {} needed repair; the file as loaded is kept as {}", loaded_->file.string(),
                       copy.string());
}

// The player's data may still be in there: it is never overwritten, only renamed.
void GameDataManager::KeepAside(const std::filesystem::path& file, std::string_view reason) {
  const std::filesystem::path aside = engine::StampedSiblingName(file, "damaged");
  std::error_code code;
  std::filesystem::rename(file, aside, code);
  if (code) {
    // The unreadable file still sits under the save name, so writing the defaults would overwrite
    // it.
    saveBlocked_ = true;
    engine::Log::Error(
        "save file {} cannot be loaded ({}) nor moved aside ({}); starting from the defaults "
        "without saving",
        file.string(), reason, code.message());
    return;
  }
  engine::Log::Error("save file {} cannot be loaded ({}); kept as {}, starting from the defaults", file.string(),
                     reason, aside.string());
  // The save name is free after the rename, so the defaults can be written there at once.
  Save();
}

}  // namespace game
