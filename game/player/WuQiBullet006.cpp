// The black hole's pull and grind.
#include "game/player/WuQiBullet006.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemy/Enemy.h"
#include "game/player/WuQi.h"

#include <algorithm>
#include <string_view>

namespace game {

// Tracks the blocks touching the hole and hurts them on a fixed tick, with an attack value read
// once when the bullet is enabled. Entering adds a block to _enemys and points its blackHole here;
// leaving, dying or disabling the bullet undoes both, so a pooled bullet starts its next flight
// with an empty list.
void WuQiBullet006::OnEnable() {
  _atk = WuQi::EquippedAtk();
  StartCoroutine(Grind());
}

void WuQiBullet006::OnDisable() {
  for (const engine::Ref<Enemy>& block : _enemys) {
    if (Enemy* e = block.Get()) Release(*e);
  }
  _enemys.clear();
}

Enemy* WuQiBullet006::BlockOf(engine::Collider& other) {
  // Contacts are filtered by object name first; the component is then looked up through the
  // parents, since the collider may sit on a child.
  if (other.GetGameObject().Name().find("Enemy") == std::string_view::npos) return nullptr;
  return other.GetGameObject().GetComponentInParent<Enemy>();
}

void WuQiBullet006::OnTriggerEnter(engine::Collider& other) {
  Enemy* block = BlockOf(other);
  if (block == nullptr) return;
  block->blackHole = &GetGameObject();
  _enemys.emplace_back(block);
}

void WuQiBullet006::OnTriggerExit(engine::Collider& other) {
  Enemy* block = BlockOf(other);
  if (block == nullptr) return;
  Release(*block);
  std::erase_if(_enemys, [block](const engine::Ref<Enemy>& e) { return e.Get() == block; });
}

void WuQiBullet006::Release(Enemy& block) const {
  // Another hole may have claimed the block since, and its claim must stay.
  if (block.blackHole.Get() == &GetGameObject()) block.blackHole = nullptr;
}

// Hidden blocks went back to the pool without an exit contact: they are dropped like dead ones.
engine::Routine WuQiBullet006::Grind() {
  while (true) {
    co_await engine::Wait(kTick);
    // Walking from the end keeps the indexes still to be visited valid when an entry is erased.
    for (size_t i = _enemys.size(); i-- > 0;) {
      Enemy* block = _enemys[i].Get();
      if (block == nullptr || block->hp() <= 0 || !block->GetGameObject().ActiveInHierarchy()) {
        if (block != nullptr) Release(*block);
        _enemys.erase(_enemys.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      block->Hurt(_atk, false);
    }
  }
}

}  // namespace game
