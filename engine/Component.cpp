// Component enable / disable.
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

// Switches a component on or off and tells the scene, calling OnEnable or OnDisable only when the
// object is active.
Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_ != nullptr) gameObject_->GetScene().RefreshListing(*this);
  // Before Awake no callback runs here, but the listing above is already refreshed.
  if (!awoken_ || destroying_ || !gameObject_->ActiveInHierarchy()) return;
  if (enabled) {
    OnEnable();
    gameObject_->GetScene().QueueStart(*this);
  } else {
    OnDisable();
  }
}

}  // namespace engine
