// What a block leaves when it dies and what the block power-ups do to it: the death effects by type,
// each death paid once, the box from a size-5 block, the event's points, the speed and size power-ups.
#include "engine/GameObject.h"
#include "game/core/GameValues.h"
#include "game/data/DateTime.h"
#include "game/player/PropManager.h"
#include "tests/enemy/EnemyWorld.h"

#include <string>

namespace game::enemy_test {
namespace {

class BlockDeath : public EnemyLevelWorld {
 public:
  // How many shown objects of the scene carry this name.
  int Shown(std::string_view name) {
    int count = 0;
    Scene().ForEachObject([&](const engine::GameObject& object) {
      if (object.Name() == name && object.ActiveInHierarchy()) ++count;
    });
    return count;
  }
  Enemy& Block(EnemyType type, int32_t bigLv = 1, engine::Vector3 offset = {}) {
    const engine::Vector3 at = Path_Camera::MIN_WORLD_REALTIME() + engine::Vector3{3.0f, 0.0f, 20.0f} + offset;
    Enemy* block = enemies->Create(type, at, bigLv, BigInteger(10), {0.0f, 0.0f, 0.0f});
    EXPECT_NE(block, nullptr);
    return *block;
  }
};

TEST_F(BlockDeath, EachTypeDiesInItsColours) {
  Enter();
  struct Case {
    EnemyType type;
    const char* death;
    const char* blood;
  };
  const Case cases[] = {
      {EnemyType::Enemy01, "death_enemy_red", "blood_red"},
      {EnemyType::Enemy02, "death_enemy_red", "blood_red"},
      {EnemyType::Enemy03, "death_enemy_purple", "blood_purple"},
      {EnemyType::Enemy04, "death_enemy_purple", "blood_purple"},
      {EnemyType::Enemy05, "death_enemy_red", "blood_red"},
      {EnemyType::Enemy06, "death_enemy_red", "blood_red"},
      {EnemyType::Enemy07, "death_enemy_purple", "blood_purple"},
      {EnemyType::Enemy08, "death_enemy_purple", "blood_purple"},
      {EnemyType::Enemy09, "death_enemy_red", "blood_red"},
      {EnemyType::Enemy10, "death_enemy_purple", "blood_purple"},
      {EnemyType::Enemy11, "death_enemy_purple", "blood_purple"},
      {EnemyType::Enemy12, "death_enemy_purple", "blood_purple"},
      {EnemyType::Enemy13, "death_enemy_gold", "blood_yellow"},
  };
  for (const Case& c : cases) {
    const int deaths = Shown(c.death);
    const int bloods = Shown(c.blood);
    Enemy& block = Block(c.type);
    block.Hurt(block.hp(), false);
    EXPECT_EQ(Shown(c.death), deaths + 1) << static_cast<int>(c.type);
    EXPECT_EQ(Shown(c.blood), bloods + 1) << static_cast<int>(c.type);
    RunSeconds(3.0);  // the effects end and go back to their pools
  }
}

// The rewards are paid by the level's listener to the block's death, raised once a death.
TEST_F(BlockDeath, EachDeathPaysOnceHoweverOftenTheDeadBlockIsHit) {
  Enter();
  level->ClearEnemyInfo();
  enemies->ClearAllEnemy();
  const BigInteger perBlock(level->cache_goldConfig().glod_value);
  const std::string_view box = PropManager::TemplateName(PropType::Box);
  struct Case {
    const char* what;
    int32_t bigLv;
    int goldBlocks;
    int boxes;
  };
  const Case cases[] = {
      {"the smallest block", 1, 1, 0},
      {"a block that splits", 2, 0, 0},
      {"a block of the largest size", 5, 0, 1},
  };
  for (const Case& c : cases) {
    const BigInteger gold = level->_get_gold_count;
    const int boxes = Shown(box);
    Enemy& block = Block(EnemyType::Enemy01, c.bigLv);
    for (int hit = 0; hit < 3; ++hit) block.Hurt(block.maxHp(), false);
    EXPECT_EQ(Shown(box), boxes + c.boxes) << c.what;
    enemies->ClearAllEnemy();
    RunSeconds(3.0);  // the coins reach the level's counter
    EXPECT_EQ(level->_get_gold_count - gold, perBlock * c.goldBlocks) << c.what;
  }
}

TEST_F(BlockDeath, ASizeFiveBlockDropsABoxOnlyWhileTheLevelHasNone) {
  Enter();
  const std::string_view box = PropManager::TemplateName(PropType::Box);
  for (const int32_t boxes : {0, 1}) {
    level->_get_box_count = boxes;
    const int before = Shown(box);
    Enemy& block = Block(EnemyType::Enemy01, 5);
    block.Hurt(block.hp(), false);
    EXPECT_EQ(Shown(box), before + (boxes == 0 ? 1 : 0)) << boxes << " boxes already";
  }
}

// Points drop at most once a level, only in a points level of a running event with room below its
// ceiling, and only while the level has collected none yet.
TEST_F(BlockDeath, EventPointsDropOnceALevelOnlyWhileTheEventHasRoom) {
  Enter();
  const std::string_view points = PropManager::TemplateName(PropType::Money);
  const DateTime now = DateTime::Now();
  struct Case {
    const char* what;
    bool moneyLevel;
    DateTime eventEnd;
    float headroom;   // the ceiling less the balance
    float collected;  // in this level already
    int drops;
  };
  const Case cases[] = {
      {"a running event", true, now.AddSeconds(3600), 5.0f, 0.0f, 1},
      {"not a points level", false, now.AddSeconds(3600), 5.0f, 0.0f, 0},
      {"no event", true, DateTime::MinValue(), 5.0f, 0.0f, 0},
      {"an event that ended", true, now.AddSeconds(-60), 5.0f, 0.0f, 0},
      {"a balance near its ceiling", true, now.AddSeconds(3600), 1.5f, 0.0f, 0},
      {"points collected already", true, now.AddSeconds(3600), 5.0f, 0.33f, 0},
  };
  for (const Case& c : cases) {
    GameValues::Instance()->isMoneyLevel = c.moneyLevel;
    Data().ACTIVITE_ENDTIME_MONEY = c.eventEnd;
    Data().SetMONEY_COUNT(Data().MONEY_COUNT_LIMIT() - c.headroom);
    level->money_create = false;
    level->Set_get_money_count(c.collected);
    const int before = Shown(points);
    for (int i = 0; i < 60; ++i) {  // at 15 % a death, 60 deaths without a drop would be a fault
      Enemy& block = Block(EnemyType::Enemy01, 1, {0.05f * static_cast<float>(i % 10), 0.0f, 0.0f});
      block.Hurt(block.hp(), false);
    }
    EXPECT_EQ(Shown(points), before + c.drops) << c.what;
    RunSeconds(0.1);
  }
}

TEST_F(BlockDeath, TheSizePowerUpMakesBlocksBiggerAndTheSpeedPowerUpFaster) {
  Enter();
  // The level's own waves stay out of the way of the blocks measured.
  level->ClearEnemyInfo();
  enemies->ClearAllEnemy();
  Enemy& block = Block(EnemyType::Enemy01, 2);
  const float size = block.GetTransform().LocalScale().x;
  PropManager::Instance()->GetProp(PropType::EnemyBodyx2);
  RunSeconds(0.1);
  EXPECT_NEAR(block.GetTransform().LocalScale().x, 1.5f * size, 1e-3f);

  Enemy& slow = Block(EnemyType::Enemy01, 2, {2.0f, 0.0f, 0.0f});
  const auto travel = [&](Enemy& b) {
    const engine::Vector3 from = b.GetTransform().Position();
    RunSeconds(0.2);
    return engine::Distance(from, b.GetTransform().Position());
  };
  slow.Set(EnemyType::Enemy01, 2, BigInteger(10), {0.0f, 0.0f, -1.0f}, 150, nullptr);
  RunSeconds(1.1);  // past the hit slow-downs and the protection of a new block
  const float normal = travel(slow);
  PropManager::Instance()->GetProp(PropType::DiRenJiaSu);
  const float faster = travel(slow);
  EXPECT_NEAR(faster / normal, 1.4f, 0.05f);
}

}  // namespace
}  // namespace game::enemy_test
