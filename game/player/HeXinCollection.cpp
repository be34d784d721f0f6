// Owning, equipping and completing cores.
#include "game/player/HeXinCollection.h"

#include "engine/Log.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/player/HeXin.h"
#include "game/player/PlayerManager.h"

#include <algorithm>

namespace game {

namespace {

// Changes which cores the game data holds and which one is equipped. Equip accepts only an owned
// core; a core box adds a fragment to the core HeXinMgr picks and, at that core's unlock count,
// makes it owned and equipped. In both, the new id is set before the ship is refitted, and the
// save is requested last.
void RefitShip() { PlayerManager::Required().RefreshHeXin(); }

void AddOwned(GameData& p_data, int32_t p_id) {
  if (!HeXinCollection::Owns(p_data, p_id)) p_data.HEXIN_POOL.push_back(p_id);
}

}  // namespace

bool HeXinCollection::Owns(const GameData& p_data, int32_t p_id) {
  return std::ranges::find(p_data.HEXIN_POOL, p_id) != p_data.HEXIN_POOL.end();
}

int32_t HeXinCollection::Fragments(const GameData& p_data, int32_t p_id) {
  if (p_id < 0 || static_cast<size_t>(p_id) >= p_data.HEXIN_CHIP_COUNT.size()) return 0;
  return p_data.HEXIN_CHIP_COUNT[static_cast<size_t>(p_id)];
}

bool HeXinCollection::Equip(GameDataManager& p_manager, int32_t p_id) {
  if (!Owns(p_manager.gameData, p_id)) {
    engine::Log::Warning("core {} is not owned: it is not equipped", p_id);
    return false;
  }
  p_manager.gameData.SetHEXIN_ID(p_id);
  RefitShip();
  p_manager.SaveAtFrameEnd();
  return true;
}

std::optional<int32_t> HeXinCollection::OpenCoreBox(GameDataManager& p_manager) {
  GameData& data = p_manager.gameData;
  const int32_t id = HeXinMgr::RandomHeXinChip();
  // RandomHeXinChip returns 0 both when core 0 is missing and when no core is, so ownership tells
  // the two apart.
  if (Owns(data, id)) {
    engine::Log::Warning("core box: every core with fragments is owned; nothing given");
    return std::nullopt;
  }
  // Lengthened before the reference below is taken, as a resize could leave it dangling.
  if (data.HEXIN_CHIP_COUNT.size() < static_cast<size_t>(HeXinMgr::hexin_count)) {
    data.HEXIN_CHIP_COUNT.resize(static_cast<size_t>(HeXinMgr::hexin_count), 0);
  }
  int32_t& fragments = data.HEXIN_CHIP_COUNT[static_cast<size_t>(id)];
  fragments += 1;
  if (fragments >= HeXinMgr::hexin_unlock_count[static_cast<size_t>(id)]) {
    AddOwned(data, id);
    data.SetHEXIN_ID(id);
    // Counted after the new core has joined: a sixth owned core, 6 > 5, brings the last one, while
    // the core just completed stays equipped.
    if (static_cast<int32_t>(data.HEXIN_POOL.size()) > kOwnedBeforeLastCore) AddOwned(data, kLastCore);
    RefitShip();
  }
  p_manager.SaveAtFrameEnd();
  return id;
}

}  // namespace game
