// The rules of the cores the player collects: which are owned, equipping one, and the fragment a
// core box gives. The cores tab, the core box and the bot all go through these.
#pragma once

#include <cstdint>
#include <optional>

namespace game {

class GameData;
class GameDataManager;

class HeXinCollection {
 public:
  // Owning more than this many cores brings the last core as well.
  static constexpr int32_t kOwnedBeforeLastCore = 5;
  static constexpr int32_t kLastCore = 6;

  static bool Owns(const GameData& p_data, int32_t p_id);
  // Fragments of core p_id held (0 outside the list).
  static int32_t Fragments(const GameData& p_data, int32_t p_id);

  // Equips owned core p_id, refits the ship's display and saves; false (nothing changed) for a
  // core not owned, so a locked core never reaches the save.
  static bool Equip(GameDataManager& p_manager, int32_t p_id);

  // One core box opens: one fragment of the lowest core not owned; with enough fragments that core
  // is owned and equipped (and, past five cores, the last one joins). Saved before it returns.
  // None, and nothing changed, when every core that has fragments is owned.
  static std::optional<int32_t> OpenCoreBox(GameDataManager& p_manager);
};

}  // namespace game
