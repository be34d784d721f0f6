// Quicksand: a trigger zone that halves the walking speed of every navigation agent in it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Collider;
class NavAgent;
}  // namespace engine

namespace game {

class LiuSha : public engine::Behaviour {
 public:
  static constexpr float kSlowFactor = 0.5f;

  struct Slowed {
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Collider> contact;  // the collider that brought it in
  };
  // Agents this zone slows now.
  std::vector<Slowed> navCache;

  void OnTriggerEnter(engine::Collider& other) override { Take(other); }
  // A contact that outlived a hidden zone or agent is taken back in here.
  void OnTriggerStay(engine::Collider& other) override { Take(other); }
  void OnTriggerExit(engine::Collider& other) override;
  // Drops agents whose object went out of play (recycled blocks leave without an exit contact).
  void Update() override;
  void OnDisable() override { ReleaseAll(); }
  void OnDestroy() override { ReleaseAll(); }

 private:
  void Take(engine::Collider& other);
  bool StillInside(const Slowed& slowed) const;
  void Release(size_t index);
  void ReleaseAll();
};

}  // namespace game
