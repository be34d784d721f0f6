// The wall listens to its trigger child; a new shake first ends the last one, so that the picture
// never creeps away from its own scale.
#include "game/level/TanQiang.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/GameValues.h"
#include "game/core/TriggerEventListener.h"

namespace game {

void TanQiang::Start() {
  engine::GameObject* const trigger = collider.Get();
  if (trigger == nullptr) {
    engine::Log::Warning("bounce wall '{}' has no trigger; it never shakes", GetGameObject().Name());
    return;
  }
  const engine::Ref<TanQiang> self(this);
  TriggerEventListener::Get(*trigger)->mTriggerEnter.Set([self](engine::Collider& other) {
    if (self) self->ColliderTrigger(other);
  });
}

void TanQiang::ColliderTrigger(engine::Collider& p_co) {
  if (p_co.GetGameObject().Name() != GameValues::NAME_PLAYER) return;
  engine::GameObject* const picture = image.Get();
  if (picture == nullptr) return;
  shake_.Kill(true);
  shake_ = engine::Tween::ShakeScale(picture->GetTransform(), kShakeSeconds, kShakeStrength);
}

}  // namespace game
