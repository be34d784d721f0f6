// The root of a built scene: its length and height step, and, inside the part chain, its place and the
// triggers that recycle it when the ship passes.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class MapMgr;

class Level : public engine::Behaviour {
 public:
  float length = 0.0f;                              // along z, from the scene file
  float layer_height = 1.0f;                        // height step, from the scene file's integer height
  engine::Ref<engine::GameObject> recycleCollider;  // part chain only

  // Joins the part chain: adds the recycling trigger past the part's end and the "death" trigger below it.
  void Init(MapMgr* p_mgr);
  // Places the part at (0, p_posY, p_posZ) and shows it; the index is -1 for the end part.
  void Set(float p_posY, float p_posZ, int32_t p_index);
  // The ship reached the recycling trigger: this part goes and the chain lays out the next one.
  void RecycleEnter(engine::Collider& p_collider);

  int32_t index_gaming() const { return _index_gaming; }

 private:
  void AddDeathTrigger();

  engine::Ref<MapMgr> _mgr;
  int32_t _index_gaming = 0;
};

}  // namespace game
