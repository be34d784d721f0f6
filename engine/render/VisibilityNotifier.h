// Tells its object when it comes into and goes out of the camera's visible rectangle, checked once a frame.
#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class VisibilityNotifier : public Component {
 public:
  CallbackList<> becameVisible;
  CallbackList<> becameInvisible;

  bool IsVisible() const { return visible_; }
  // Half the size of the object's box on the x–z plane (x, z), before the object's scale.
  Vector2 HalfSize() const { return halfSize_; }
  void SetHalfSize(Vector2 halfSize) { halfSize_ = halfSize; }

  void LateUpdate() override;
  // Leaving play (deactivation, destruction) forgets the state without a notice.
  void OnDisable() override { visible_ = false; }

 private:
  Vector2 halfSize_;
  bool visible_ = false;
};

}  // namespace engine
