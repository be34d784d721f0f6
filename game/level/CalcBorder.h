// The four border objects of a level: names them and publishes the fixed world rectangle to the root.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CalcBorder : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> borderUp;
  engine::Ref<engine::GameObject> borderDown;
  engine::Ref<engine::GameObject> borderLeft;
  engine::Ref<engine::GameObject> borderRight;

  // Names the borders; the template sets them before the object wakes.
  void Awake() override;
  // The rectangle is read once the scene file has placed the borders, which happens after they wake:
  // the root's world rectangle and the blocks' walkable area.
  void Start() override;
  // The walkable area goes with the level.
  void OnDestroy() override;
};

// On a border collider: releases the pattern bullets that leave the field.
class Border : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
