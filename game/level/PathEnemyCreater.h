// A patrol spawner: once its path points have reported, it sends ten blocks along their path.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class PathEnemyCreater : public engine::Behaviour {
 public:
  static constexpr int32_t kBlockCount = 10;
  static constexpr float kFirstDelay = 1.0f;  // every path point has reported by then
  static constexpr float kInterval = 0.5f;

  // The spawner on `t_obj`, added to it if it has none.
  static PathEnemyCreater* Get(engine::GameObject& t_obj);

  // World positions, in the order of the path points under the spawner.
  std::vector<engine::Vector3> path;

  // A path point's place: its child index under the spawner decides its place in the path, whatever
  // order the points start in.
  void AddPoint(int32_t p_index, engine::Vector3 p_pos);

  void Start() override;

 private:
  engine::Routine SendBlocks();

  std::vector<int32_t> pointIndex_;  // parallel to `path`
};

}  // namespace game
