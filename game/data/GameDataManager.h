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

  GameData gameData;

  // Registers, loads or creates the record and repairs what would break play.
  void Awake() override;
  void OnDestroy() override;

  // Writes the whole record, replacing the file safely; false when it was not written (logged).
  bool Save();
  // Reads the save file into the record, or writes the first file when there is none. A file that
  // cannot be used is kept aside under a new name and the record keeps its defaults.
  void Load();
  // The folder of the save file; none when the engine runs without a data folder (nothing is written).
  std::optional<std::filesystem::path> GetDataPath() const;
  // The checks that need the tables (levels within the rows, the day-7 weapon); runs once they are loaded.
  void RepairAgainstTables();

 private:
  void KeepAside(const std::filesystem::path& file, std::string_view reason);

  XmlSaver xs;
  // A damaged save could not be moved aside: it must not be overwritten.
  bool saveBlocked_ = false;
};

}  // namespace game
