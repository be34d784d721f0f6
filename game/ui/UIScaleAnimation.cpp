// The pop-in tween.
#include "game/ui/UIScaleAnimation.h"

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

// Drops the object to its small size and tweens it back to full scale, again on each enabling.
void UIScaleAnimation::SetScale() {
  engine::Transform& self = GetTransform();
  self.SetLocalScale(size);
  // The tween may outlast this component, so its end checks the handle before calling back.
  const engine::Ref<UIScaleAnimation> alive(this);
  engine::Tween::Scale(self, engine::Vector3::One(), time).SetEase(easyType).OnComplete([alive] {
    if (alive) alive->DisplayFinish();
  });
}

}  // namespace game
