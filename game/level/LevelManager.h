// One level from entry to exit: the wave plan and its routine, progress, the end check, hits,
// revives, death, win, leaving and clearing, and the counters of what the player collected.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/BigInteger.h"
#include "game/core/FreeEventListener.h"
#include "game/core/SingleInstance.h"
#include "game/data/GoldConfig.h"
#include "game/data/LevelConfig.h"
#include "game/enemy/EnemyType.h"
#include "game/player/PropType.h"

#include <cstdint>
#include <span>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameDataManager;
class Level;

enum class SettleType : int32_t { Null = 0, Win = 1, Fail = 2 };

class LevelManager : public engine::Behaviour, public SingleInstance<LevelManager> {
 public:
  // One planned block; its spawn point is drawn the first time it is asked for and then kept.
  struct EnemyCreateInfo {
    EnemyCreateInfo(EnemyType p_type, BigInteger p_hp, int32_t p_bigLv, engine::Vector3 p_pos);
    engine::Vector3 pos();

    EnemyType type = EnemyType::Null;
    BigInteger hp;
    int32_t bigLv = 1;
    engine::Vector3 _pos;
  };
  // One row of a gold-level formation.
  struct PosInfo {
    explicit PosInfo(int32_t p_length) : pos(static_cast<size_t>(p_length)) {}
    std::vector<engine::Vector3> pos;
  };

  FreeEventListener event_get_gold_count;
  FreeEventListener event_get_box_count;
  FreeEventListener event_level_progress;
  FreeEventListener event_money_count;
  FreeEventListener event_boss_come;
  // For the screens: the last wave comes (1 when it brings the boss), the exit door opens.
  FreeEventListener event_last_wave;
  FreeEventListener event_door_open;
  // A tutorial page is due (its level); the hit ship may be revived (1: on the revive screen, 0: on
  // the tutorial's revive page); the level is left (1: home to the main screen, 0: towards the result);
  // the result is kept in the save record and ready to show.
  FreeEventListener event_tutorial;
  FreeEventListener event_revive_offer;
  FreeEventListener event_level_left;
  FreeEventListener event_result;
  std::vector<PropType> propTypePool;
  std::vector<EnemyCreateInfo> _enemy_init_pool;
  int32_t _enemyCreateIndex = 0;
  int32_t _enemyCreateTargetIndex = 0;
  std::vector<std::string> _enemyTypePool;
  int32_t level_enemy_count_total = 0;
  BigInteger _get_gold_count;
  int32_t _get_box_count = 0;
  int32_t reviveTimes = 0;
  bool leveling = false;
  SettleType levelSettle = SettleType::Null;
  bool money_create = false;
  int32_t bigLv_goldLevel = -3;
  engine::Ref<Level> levelCache;
  bool _createEnemying = true;

  void Awake() override;
  void OnDestroy() override;

  const LevelConfig& levelConfig() const { return _levelConfig; }
  void SetlevelConfig(const LevelConfig& value) { _levelConfig = value; }
  const GoldConfig& cache_goldConfig() const { return _cache_goldConfig; }
  // The ship's attack: doubled while the attack power-up runs.
  BigInteger player_atk() const;
  const BigInteger& base_player_atk() const { return _player_atk; }
  int32_t levelProgress() const { return _levelProgress; }
  // The level number last entered (it may lie past the table, whose last row then plays); 0 before.
  int32_t playingLevel() const { return playingLevel_; }
  // The value is ignored: the progress is recomputed from the counters and announced.
  void SetlevelProgress(int32_t value);
  int32_t enemy_count_death() const { return _enemy_count_death; }
  void Setenemy_count_death(int32_t value);
  float _get_money_count() const { return _get_money_count_value; }
  void Set_get_money_count(float value);
  // A gold level: blocks fall in formations and never hurt the ship by contact.
  bool IsGoldLevel() const { return _levelConfig.type == 1; }

  // Level flow.
  void EnterLevel(int32_t p_lv);
  void ExitLevel(bool p_win, bool jump);
  void CheckAllEnemyDeath();
  void HitPlayer();
  void ReviveView();
  void Revive();
  void Death();
  void Win();
  void ClearLevel();
  void AddGold(const BigInteger& p_count);
  void AddBox();

  // Waves.
  void ClearEnemyInfo();
  void InitEnemyInfo();
  void AddEnemyInfo(int32_t p_id, EnemyCreateInfo p_info);
  void ResetEnemyCreateTarget();
  void AddEnemyTotalCount(int32_t p_bigLv);
  // Starts the wave routine for the current wave.
  void CreateEnemy();
  // Single blocks put into play by bosses and the patrol spawner.
  void CreateEnemy(engine::Vector3 p_pos, engine::Vector3 p_dir);
  void CreateEnemy(engine::Vector3 p_pos);
  void CreateEnemy_Patrol(const std::vector<engine::Vector3>& p_path);

  // The level's enemy types: trimmed, an entry that is no block type dropped (logged), type 1 if none is left.
  std::vector<std::string> SplitEnemyTypes(const std::string& p_foeid) const;

  // The removal weight of a size level: every block a block of that level makes, itself included.
  static int32_t RemovalWeight(int32_t p_bigLv);

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  void DecideMoneyLevel();
  // Why a built scene cannot give a level that ends (none when it can).
  static std::optional<std::string> MissingForPlay(const Level& p_scene, const LevelConfig& p_row);
  void ShowTutorial(int32_t p_lv, GameDataManager& data);
  void FillPropTypePool();
  void AttachShipToRig();
  void DetachShipFromRig();
  void ReadShipValues(const GameDataManager& data);
  void ReportOutcome(bool p_win, bool jump);

  void RecomputeProgress();
  EnemyType DrawEnemyType() const;
  void SpawnPlanned(engine::Vector3 p_pos, engine::Vector3 p_dir, int32_t p_bigLv);
  void SpawnSingle(engine::Vector3 p_pos, engine::Vector3 p_dir, const std::vector<engine::Vector3>* p_path);
  void PlaceFormationRow(const std::vector<float>& p_offsets, float p_x0, float p_z0);
  void StopLevelRoutines();
  engine::Routine EndCheckRoutine();
  engine::Routine WaveRoutine();
  engine::Routine GoldFormation();
  engine::Routine OrdinarySpawn(bool p_lastWave);
  engine::Routine DeathRoutine();
  engine::Routine WinRoutine();

  LevelConfig _levelConfig;
  GoldConfig _cache_goldConfig;
  int32_t _enemy_count_death = 0;
  int32_t _levelProgress = 0;
  int32_t playingLevel_ = 0;
  float _get_money_count_value = 0.0f;
  BigInteger _player_atk;
  bool hitState_ = false;  // hit, waiting for the revive offer's outcome
  engine::RoutineId endCheck_ = 0;
  engine::RoutineId wave_ = 0;
  engine::RoutineId ending_ = 0;
};

}  // namespace game
