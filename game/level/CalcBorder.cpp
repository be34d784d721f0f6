// The world rectangle from the four borders, and the borders' removal of stray bullets.
#include "game/level/CalcBorder.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/GameValues.h"
#include "game/player/BulletPool.h"
#include "game/player/PatternBullet.h"

#include <string_view>

namespace game {
namespace {

void Rename(const engine::Ref<engine::GameObject>& border, std::string_view name) {
  if (border) border->SetName(std::string(name));
}

engine::NavArea& Walkable() { return engine::Engine::Current().GetPhysics().GetNavArea(); }

void ReleaseToPool(PatternBullet& bullet) {
  if (BulletPool* pool = BulletPool::Instance()) {
    pool->ReleaseBullet(&bullet);
  } else {
    bullet.Release();
  }
}

bool IsBulletName(std::string_view name) {
  return name.find(GameValues::NAME_ENEMY_BULLET) != std::string_view::npos ||
         name.find(GameValues::NAME_PLAYER_BULLET) != std::string_view::npos;
}

}  // namespace

void CalcBorder::Awake() {
  Rename(borderUp, GameValues::BORDER_UP);
  Rename(borderDown, GameValues::BORDER_DOWN);
  Rename(borderLeft, GameValues::BORDER_LEFT);
  Rename(borderRight, GameValues::BORDER_RIGHT);
}

void CalcBorder::Start() {
  if (!borderUp || !borderDown || !borderLeft || !borderRight) {
    engine::Log::Error("'{}': a border object is missing; the world rectangle stays as it was", GetGameObject().Name());
    return;
  }
  const float left = borderLeft->GetTransform().Position().x;
  const float right = borderRight->GetTransform().Position().x;
  const float bottom = borderDown->GetTransform().Position().z;
  const float top = borderUp->GetTransform().Position().z;
  GameValues& values = GameValues::Required();
  values.MIN_WORLD = {left, bottom};
  values.MAX_WORLD = {right, top, 0.0f};
  Walkable().SetWalkable({{left, bottom, right, top}});
}

void CalcBorder::OnDestroy() { Walkable().SetWalkable({}); }

// A bullet of a pattern controller carries its component above its collider; one that is its own
// collider is taken only if it does not end itself after a set distance.
void Border::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& object = other.GetGameObject();
  if (!IsBulletName(object.Name())) return;
  const engine::Transform* const parent = object.GetTransform().Parent();
  if (parent != nullptr) {
    if (PatternBullet* bullet = parent->GetGameObject().GetComponentInParent<PatternBullet>()) {
      ReleaseToPool(*bullet);
      return;
    }
  }
  PatternBullet* const own = object.GetComponentInParent<PatternBullet>();
  if (own != nullptr && own->m_desDistance() == 0.0f) ReleaseToPool(*own);
}

}  // namespace game
