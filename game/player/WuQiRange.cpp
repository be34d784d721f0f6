// Range lists of the aiming weapons.
#include "game/player/WuQiRange.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemy/Enemy.h"

#include <algorithm>

namespace game {

// Keeps a weapon's list of enemies in step with its range trigger. A contact counts only when the
// collider's object name contains "Enemy" and its parent carries the Enemy component. Enter
// appends that enemy, and Exit finds it again the same way to remove it.
Enemy* WuQiRange::BlockOf(engine::Collider& other) {
  if (other.GetGameObject().Name().find("Enemy") == std::string_view::npos) return nullptr;
  const engine::Transform* parent = other.GetTransform().Parent();
  return parent != nullptr ? parent->GetGameObject().GetComponent<Enemy>() : nullptr;
}

void WuQiRange::Enter(std::vector<engine::Ref<Enemy>>& list, engine::Collider& other) {
  if (Enemy* block = BlockOf(other)) list.emplace_back(block);
}

void WuQiRange::Exit(std::vector<engine::Ref<Enemy>>& list, engine::Collider& other,
                     engine::Ref<engine::GameObject>& target, const engine::Ref<Enemy>& targetEnemy) {
  Enemy* block = BlockOf(other);
  if (block == nullptr) return;
  // Tested before the list search, so the target is released even when the block is not listed.
  if (block == targetEnemy.Get()) target = nullptr;
  const auto at =
      std::find_if(list.begin(), list.end(), [block](const engine::Ref<Enemy>& e) { return e.Get() == block; });
  // Removes one entry per exit, matching the one entry that each Enter adds.
  if (at != list.end()) list.erase(at);
}

bool WuQiRange::Alive(const Enemy* block) {
  return block != nullptr && block->hp() > 0 && block->GetGameObject().ActiveInHierarchy();
}

}  // namespace game
