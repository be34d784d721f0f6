// A bounce wall: its picture shakes when the ship runs into it (the ship throws itself back).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class TanQiang : public engine::Behaviour {
 public:
  static constexpr float kShakeSeconds = 0.2f;
  static constexpr engine::Vector3 kShakeStrength{0.5f, 0.5f, 0.5f};

  engine::Ref<engine::GameObject> image;
  engine::Ref<engine::GameObject> collider;  // its name holds "tanqiang"

  void Start() override;
  void ColliderTrigger(engine::Collider& p_co);

 private:
  engine::TweenHandle shake_;
};

}  // namespace game
