// Builds and pools the player's ships, fits the equipped auxiliary weapon, and reads weapon values.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/FreeEventListener.h"
#include "game/core/PoolByName.h"
#include "game/core/SingleInstance.h"
#include "game/player/Player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class WuQi;

// One weapon's values at one level, as decimal texts.
struct ConfigFuWuQi {
  ConfigFuWuQi(std::string p_shotSpeed, std::string p_atk, std::string p_price_shotSpeed, std::string p_price_atk);
  std::string price_shotSpeed;
  std::string price_atk;
  std::string shotSpeed;
  std::string atk;
};

enum class WuQiType : int32_t { WuQI01, WuQI02, WuQI03, WuQI04, WuQI05, WuQI06, WuQI07, WuQI08, WuQI09, WuQI10 };

class PlayerManager : public engine::Behaviour, public SingleInstance<PlayerManager> {
 public:
  static constexpr std::string_view _playerPath = "Player/";
  static constexpr std::string_view _wuQiPath = "WuQi/";

  engine::Ref<Player> player;
  engine::Ref<Player> player_2;
  engine::Ref<WuQi> wuQi;
  // For the screens: 1 when the finger lifts during a level (the clock slows), 0 when it presses again.
  FreeEventListener event_slow_motion;

  void Awake() override;
  void OnDestroy() override;

  void SetShot(bool p_active);
  void SetShot_wuQi(bool p_active);
  Player* Create(PlayerType p_type, engine::Vector3 p_pos);
  void Recycle(Player* p_player);
  void RefreshHeXin();
  // Shows core p_id on the ship without equipping it (a preview in the cores tab).
  void ShowHeXin(int32_t p_id);
  // Fits the weapon of the save data in place of the one carried.
  void RefreshWuQi();
  // A type whose template is not registered yet leaves the ship without a weapon (logged).
  void CreateWuQi(int32_t p_type);
  // Drawn by the limit table's weights; 0 without a draw when every weight is 0.
  int32_t RandomGetWuQi() const;
  // Null for a type outside 0 to 9 or a level missing from the weapon table (logged); the frost
  // weapon's firepower and its price read "0".
  std::optional<ConfigFuWuQi> GetConfigWuQi(int32_t p_type, int32_t p_lv) const;
  std::optional<ConfigFuWuQi> GetConfigWuQi(WuQiType p_type, int32_t p_lv) const {
    return GetConfigWuQi(static_cast<int32_t>(p_type), p_lv);
  }

  static std::string_view TemplateName(PlayerType p_type);
  static std::string WuQiTemplateName(int32_t p_type);

 private:
  // A new ship from its template; null (logged) when there is none.
  Player* Build(std::string_view p_name, engine::Vector3 p_pos);

  PoolByName<Player> _playerPool;
};

}  // namespace game
