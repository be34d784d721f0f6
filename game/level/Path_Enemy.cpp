// A path point reports to the spawner above it.
#include "game/level/Path_Enemy.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/level/PathEnemyCreater.h"

namespace game {

void Path_Enemy::Start() {
  engine::Transform& self = GetTransform();
  engine::Transform* const spawner = self.Parent();
  if (spawner == nullptr) {
    engine::Log::Warning("path point '{}' has no spawner above it; ignored", GetGameObject().Name());
    return;
  }
  PathEnemyCreater::Get(spawner->GetGameObject())->AddPoint(self.SiblingIndex(), self.Position());
}

}  // namespace game
