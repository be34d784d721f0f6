// The range list that the turret and missile weapons keep from their range trigger.
#pragma once

#include "engine/Ref.h"

#include <string_view>
#include <vector>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Enemy;

struct WuQiRange {
  // The block whose body the collider is (the collider's parent carries it), or null.
  static Enemy* BlockOf(engine::Collider& other);
  static void Enter(std::vector<engine::Ref<Enemy>>& list, engine::Collider& other);
  // Drops the block from the list, and from the target when it is the one aimed at.
  static void Exit(std::vector<engine::Ref<Enemy>>& list, engine::Collider& other,
                   engine::Ref<engine::GameObject>& target, const engine::Ref<Enemy>& targetEnemy);
  static bool Alive(const Enemy* block);
};

}  // namespace game
