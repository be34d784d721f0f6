// The single owner of the enemy blocks: builds them from templates, keeps those in play, pools those
// that leave, counts every departure and reports the empty field; and the two kinds of link lines.
#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/BigInteger.h"
#include "game/core/PoolByName.h"
#include "game/core/SingleInstance.h"
#include "game/enemy/EnemyDeath.h"
#include "game/enemy/EnemyType.h"
#include "game/enemy/LinkPool.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Enemy;
class EnemyBuffLine;
class EnemyHpLine;

class EnemyManager : public engine::Behaviour, public SingleInstance<EnemyManager> {
 public:
  static constexpr std::string_view _enemyPath = "Enemy/";

  std::vector<engine::Ref<Enemy>> _enemysCache;
  int32_t _orderInLayer = 150;
  // A block's death, raised once each: down as its hit points reach 0, before it splits or shows its
  // death; gone after its death effects. Its rewards are paid at these two moments, in this order.
  engine::CallbackList<const EnemyDeath&> event_enemy_down;
  engine::CallbackList<const EnemyDeath&> event_enemy_gone;

  void Awake() override;
  void OnDestroy() override;

  Enemy* Create(EnemyType p_type, engine::Vector3 p_pos, int32_t p_bigLv, const BigInteger& p_hp,
                engine::Vector3 p_direction, const std::vector<engine::Vector3>* p_path = nullptr);
  // Counts the departure, moves the camera on at its count and checks the field when it empties.
  // A block already out of play is left alone.
  void Recycle(Enemy* p_enemy);
  // Takes every block out of play without counting it, moving the camera or checking the field.
  void ClearAllEnemy();
  int32_t activeEnemyCount() const { return static_cast<int32_t>(_enemysCache.size()); }
  // A block not built here (a boss that wakes); one already listed is ignored.
  void AddEnemy(Enemy* p_enemy);
  static engine::Vector3 GetRandomDirection(bool p_down);
  EnemyHpLine* CreateHpLine(engine::Transform& p_pointA, engine::Transform& p_pointB, float p_distance);
  EnemyBuffLine* CreateBuffLine(engine::Transform& p_pointA, engine::Transform& p_pointB, float p_distance);
  void RecycleHpLine(EnemyHpLine* p_hpLine);
  void RecycleBuffLine(EnemyBuffLine* p_buffLine);
  const PoolByName<Enemy>::List* PoolList(std::string_view p_name) const { return _enemyPool.Find(p_name); }

  static std::string_view TemplateName(EnemyType p_type);
  // Builds blocks into the pool until each template holds the most the tables' levels have been seen
  // to have in play at once, so that the pool is at its full size from the first level on instead of
  // growing with each busier level; a busier moment still builds more. Link lines likewise, to a cap
  // above the busiest crowd measured. Only the first call builds.
  void ReserveBlocks();

 private:
  // Hides the block and files it under its name; the ships forget it. Only blocks built from the
  // templates are filed, since only they are taken again: a boss stands in its level's scene, so it
  // stays hidden there and goes with the level instead of piling up one per boss level played.
  void Pool(Enemy& p_enemy);
  bool IsOutOfPlay(const Enemy& p_enemy) const;
  static bool IsTemplateName(std::string_view p_name);
  void CountDeparture();
  Enemy* Build(std::string_view p_name, engine::Vector3 p_pos);
  static void Teleport(engine::GameObject& p_object, engine::Vector3 p_pos);

  PoolByName<Enemy> _enemyPool;
  bool _reserved = false;
  LinkPool<EnemyHpLine> _hpLinePool;
  LinkPool<EnemyBuffLine> _buffLinePool;
};

}  // namespace game
