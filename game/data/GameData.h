// The player's persistent record: everything owned and every meta-game timer, saved whole.
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/DateTime.h"
#include "game/data/FuWuQiProperty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Fields in their saved order, then the properties. Writing a property raises its event on the
// GameDataManager, also when the value does not change. Empty weapon and chip lists stand for
// "none": the saved record has no element for them.
class GameData {
 public:
  // Draws a new cash ceiling and writes the four counters through their properties.
  GameData();

  std::optional<std::string> key;  // device id; written, never compared
  DateTime TIME_GET_GOLD_LAST = DateTime::Now();
  int32_t FUWUQI_ID = 0;
  std::vector<FuWuQiProperty> FUWUQI_POOL;
  std::vector<int32_t> FUWUQI_NEW_POOL;
  int32_t PLAYER_SHOTSPEED_LV = 1;
  int32_t PLAYER_ATK_LV = 1;
  std::vector<int32_t> HEXIN_POOL;
  std::vector<int32_t> HEXIN_CHIP_COUNT;  // by core id
  std::string num_yamaxun;
  DateTime ACTIVITE_ENDTIME_MONEY;  // the minimum date: not started
  bool rated = false;
  std::vector<int32_t> teach = std::vector<int32_t>(8, 0);  // by level number
  int32_t SWITCH_SHOT_SHAKE = 0;                            // 0 vibration on, 1 off
  DateTime LOTTERY_TIME_FREE_ADS;
  DateTime LOTTERY_TIME_FREE;
  int32_t LOTTERY_TIMES_FREE_ADS = 0;
  DateTime SHARE_TIME;
  int32_t SHARE_TIMES_MONEY = 0;
  int32_t CURRENT_LEVEL_COUNT = 1;
  int32_t UNLOCK_LEVEL_COUNT = 1;
  std::optional<FuWuQiProperty> REWARD_DAY7_WUQI;
  DateTime TIME_DAY_LOGIN;
  int32_t DAY_LOGIN = 0;
  bool DAY_GETED = false;

  int32_t HEXIN_ID() const { return _HEXIN_ID; }
  void SetHEXIN_ID(int32_t value);
  int32_t activiteType() const { return _activiteType; }
  void SetactiviteType(int32_t value);
  bool ACTIVITE_MONEY_STATE() const { return _ACTIVITE_MONEY_STATE; }
  void SetACTIVITE_MONEY_STATE(bool value);
  float MONEY_COUNT_LIMIT() const { return _MONEY_COUNT_LIMIT; }
  float MONEY_COUNT() const { return _MONEY_COUNT; }
  // Stores the smaller of `value` and the ceiling.
  void SetMONEY_COUNT(float value);
  // The saved balance, read back: the ceiling is drawn anew each run, so it rises (up to the top of
  // its range) to keep what was saved under an earlier, higher one.
  void LoadMONEY_COUNT(float value);
  int32_t BOX_COUNT() const { return _BOX_COUNT; }
  void SetBOX_COUNT(int32_t value);
  int32_t BOX_COUNT_3STAR() const { return _BOX_COUNT_3STAR; }
  void SetBOX_COUNT_3STAR(int32_t value);
  const BigInteger& GOLD_COUNT() const { return _GOLD_COUNT; }
  void SetGOLD_COUNT(const BigInteger& value);
  const BigInteger& TICKETS_COUNT() const { return _TICKETS_COUNT; }
  void SetTICKETS_COUNT(const BigInteger& value);
  const BigInteger& DIAMOND_COUNT() const { return _DIAMOND_COUNT; }
  void SetDIAMOND_COUNT(const BigInteger& value);

 private:
  int32_t _HEXIN_ID = 0;
  int32_t _activiteType = 0;
  bool _ACTIVITE_MONEY_STATE = false;
  float _MONEY_COUNT = 0.0f;
  float _MONEY_COUNT_LIMIT;  // not saved: every record draws its own
  int32_t _BOX_COUNT_3STAR = 0;
  int32_t _BOX_COUNT = 0;
  BigInteger _GOLD_COUNT;
  BigInteger _TICKETS_COUNT;
  BigInteger _DIAMOND_COUNT;
};

}  // namespace game
