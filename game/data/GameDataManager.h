// The owner of the player's record: loads or creates it at start-up, repairs it, saves it, and raises
// the events of its observable values.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/FreeEventListener.h"
#include "game/core/SingleInstance.h"
#include "game/data/GameData.h"
#include "game/data/XmlSaver.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace game {

class GameDataManager : public engine::Behaviour, public SingleInstance<GameDataManager> {
 public:
  static constexpr std::string_view dataFileName = "PlaneData8.dat";
  // The symbols of the gift-card code: "1" to "9", then "A" to "Z".
  static constexpr std::string_view _num = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

  FreeEventListener event_box_count;
  FreeEventListener event_gold_count;
  FreeEventListener event_diamond_count;
  FreeEventListener event_tickets_count;
  FreeEventListener event_money_state;
  FreeEventListener event_money_count;
  FreeEventListener event_heXin_id;
  // A save failed (disk full, read-only folder): the player must learn that progress is not kept.
  // Raised at most once per kSaveFailedPromptSeconds of real time.
  FreeEventListener event_save_failed;
  static constexpr double kSaveFailedPromptSeconds = 60.0;

  GameData gameData;

  // Registers, loads or creates the record and repairs what would break play.
  void Awake() override;
  void OnDestroy() override;
  // Writes the save that this frame's steps asked for.
  void LateUpdate() override;

  // Writes the whole record, replacing the file safely; false when it was not written (logged).
  bool Save();
  // Asks for a save once this frame's steps are over: the changes of one frame (a screen closing and
  // the next one crediting the idle income) reach the disk in one write. What must be on disk at once
  // (the game ending, a signal, the page hidden) calls Save.
  void SaveAtFrameEnd() { savePending_ = true; }
  // Writes the save asked for meanwhile, if any; false when it was not written.
  bool WritePendingSave();
  // Reads the save file into the record, or writes the first file when there is none. A file that
  // cannot be used is kept aside under a new name and the record keeps its defaults.
  void Load();
  // The folder of the save file; none when the engine runs without a data folder (nothing is written).
  std::optional<std::filesystem::path> GetDataPath() const;
  // The checks that need the tables (levels within the rows, the day-7 weapon); runs once they are loaded.
  void RepairAgainstTables();
  // Saves that failed in this run.
  int SaveFailures() const { return saveFailures_; }

 private:
  // The save file as read at start-up, until a repair needs a copy of it.
  struct LoadedFile {
    std::filesystem::path file;
    std::string bytes;
    bool copied = false;
  };

  void KeepAside(const std::filesystem::path& file, std::string_view reason);
  void KeepRepairedCopy();
  void SaveFailed();

  XmlSaver xs;
  // A damaged save could not be moved aside: it must not be overwritten.
  bool saveBlocked_ = false;
  std::optional<LoadedFile> loaded_;
  int saveFailures_ = 0;
  bool savePending_ = false;
  std::optional<double> lastSaveFailedPrompt_;
};

}  // namespace game
