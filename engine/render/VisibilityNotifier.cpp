// The once-a-frame visibility check.
#include "engine/render/VisibilityNotifier.h"

#include "engine/GameObject.h"
#include "engine/render/Visibility.h"

#include <cmath>

namespace engine {

void VisibilityNotifier::LateUpdate() {
  const Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Vector3 scale = transform.LossyScale();
  // A mirrored object has a negative scale, which would turn the reach inside out without fabs.
  // The y of the half size pairs with the z of the scale.
  const Vector2 reach{halfSize_.x * std::fabs(scale.x), halfSize_.y * std::fabs(scale.z)};
  const bool visible = Visibility::Overlaps({position.x, position.z}, reach);
  if (visible == visible_) return;
  // Stored before the callbacks run, so IsVisible already gives the new answer inside them.
  visible_ = visible;
  if (visible) {
    becameVisible.Invoke();
  } else {
    becameInvisible.Invoke();
  }
}

}  // namespace engine
