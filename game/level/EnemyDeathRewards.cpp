// Paying a block's death; the random draws come in the order the block's death steps always had.
#include "game/level/EnemyDeathRewards.h"

#include "engine/Ref.h"
#include "engine/platform/Random.h"
#include "game/core/GameValues.h"
#include "game/data/DateTime.h"
#include "game/data/GameDataManager.h"
#include "game/enemy/EnemyDeath.h"
#include "game/enemy/EnemyManager.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/LevelManager.h"
#include "game/player/HeXin.h"
#include "game/player/PropManager.h"

#include <vector>

namespace game {
namespace {

constexpr int32_t kBoxSize = 5;

void DropPowerUp(PropType p_type, engine::Vector3 p_pos) { PropManager::Required().Create(p_type, p_pos); }

}  // namespace

void EnemyDeathRewards::Awake() {
  EnemyManager& enemies = EnemyManager::Required();
  const engine::Ref<EnemyDeathRewards> self(this);
  enemies.event_enemy_down.AddListener([self](const EnemyDeath& p_death) {
    if (self) self->OnEnemyDown(p_death);
  });
  enemies.event_enemy_gone.AddListener([self](const EnemyDeath& p_death) {
    if (self) self->OnEnemyGone(p_death);
  });
}

void EnemyDeathRewards::OnEnemyDown(const EnemyDeath& p_death) const {
  LevelManager& level = LevelManager::Required();
  DropBox(level, p_death);
  DropMoney(level, p_death);
  PayGold(level, p_death);
}

void EnemyDeathRewards::OnEnemyGone(const EnemyDeath& p_death) const { DropProp(LevelManager::Required(), p_death); }

// One box a level, from a block of the largest size.
void EnemyDeathRewards::DropBox(const LevelManager& p_level, const EnemyDeath& p_death) {
  if (p_death.bigLv == kBoxSize && p_level._get_box_count <= 0) DropPowerUp(PropType::Box, p_death.at);
}

// At most once a level, while the limited-time event runs and has room for more.
void EnemyDeathRewards::DropMoney(LevelManager& p_level, const EnemyDeath& p_death) {
  if (!GameValues::Required().isMoneyLevel) return;
  const GameData& game = GameDataManager::Required().gameData;
  if (!(game.MONEY_COUNT() < game.MONEY_COUNT_LIMIT() - 2.0f) || p_level.money_create) return;
  if (game.ACTIVITE_ENDTIME_MONEY.IsMinValue() || !(game.ACTIVITE_ENDTIME_MONEY > DateTime::Now())) return;
  if (p_level._get_money_count() > 0.0f) return;
  if (!(engine::Random::Range(0.0f, 10.0f) > 8.5f)) return;
  p_level.money_create = true;
  DropPowerUp(PropType::Money, p_death.at);
}

// A block that splits pays nothing; the smallest pays the level's gold per block and the core's bonus.
void EnemyDeathRewards::PayGold(const LevelManager& p_level, const EnemyDeath& p_death) {
  if (p_death.bigLv > 1) return;
  const int32_t value = p_level.cache_goldConfig().glod_value;
  GoldAnimation::Required().CreateGold(p_death.at, BigInteger(value + HeXinMgr::GoldAdd() * (value / 10)));
}

void EnemyDeathRewards::DropProp(const LevelManager& p_level, const EnemyDeath& p_death) {
  if (engine::Random::Range(0, 100) >= p_level.levelConfig().Probability) return;
  const std::vector<PropType>& pool = p_level.propTypePool;
  if (pool.empty()) return;
  DropPowerUp(pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))], p_death.at);
}

}  // namespace game
