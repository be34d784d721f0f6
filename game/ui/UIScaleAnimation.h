// The pop-in of a panel: each time it is shown it grows from small to its full size.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace game {

class UIScaleAnimation : public engine::Behaviour {
 public:
  engine::Ease easyType = engine::Ease::OutBounce;
  float time = 0.2f;
  engine::Vector3 size{0.1f, 0.1f, 0.1f};

  void OnEnable() override { SetScale(); }
  void SetScale();
  // The pop-in has finished; nothing waits for it yet.
  void DisplayFinish() {}
};

}  // namespace game
