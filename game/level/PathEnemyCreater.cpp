// The patrol's timing, and its blocks counted into the level's expected total so that progress and
// the camera's moves still add up.
#include "game/level/PathEnemyCreater.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/level/LevelManager.h"

#include <algorithm>
#include <iterator>

namespace game {

PathEnemyCreater* PathEnemyCreater::Get(engine::GameObject& t_obj) {
  return t_obj.GetOrAddComponent<PathEnemyCreater>();
}

void PathEnemyCreater::AddPoint(int32_t p_index, engine::Vector3 p_pos) {
  const auto at = std::upper_bound(pointIndex_.begin(), pointIndex_.end(), p_index);
  const auto offset = std::distance(pointIndex_.begin(), at);
  pointIndex_.insert(at, p_index);
  path.insert(path.begin() + offset, p_pos);
}

void PathEnemyCreater::Start() { StartCoroutine(SendBlocks()); }

engine::Routine PathEnemyCreater::SendBlocks() {
  co_await engine::Wait(kFirstDelay);
  if (path.empty()) {
    engine::Log::Warning("patrol spawner '{}' has no path points; no blocks sent", GetGameObject().Name());
    co_return;
  }
  for (int32_t i = 0; i < kBlockCount; ++i) {
    LevelManager& level = LevelManager::Required();
    level.AddEnemyTotalCount(1);
    level.CreateEnemy_Patrol(path);
    co_await engine::Wait(kInterval);
  }
}

}  // namespace game
