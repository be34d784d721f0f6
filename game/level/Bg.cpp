// The jump keeps the frame's step, so the chain shows no seam.
#include "game/level/Bg.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

void Bg::Update() {
  engine::Transform& self = GetTransform();
  const float step = _speed * engine::Time::DeltaTime();
  const engine::GameObject* const join = lastBg ? lastBg->nextPos.Get() : nullptr;
  engine::Vector3 at = self.Position();
  if (join != nullptr && self.LocalPosition().z <= _downBoder && at.z != join->GetTransform().Position().z) {
    at.z = join->GetTransform().Position().z - step;
  } else {
    at.z -= step;
  }
  self.SetPosition(at);
}

}  // namespace game
