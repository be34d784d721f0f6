// Weak anchors: made on first handle, cut when the object goes.
#include "engine/Object.h"

namespace engine {

Object::~Object() { CutWeakHandles(); }

void Object::CutWeakHandles() {
  if (anchor_ == nullptr) return;
  anchor_->target = nullptr;
  if (anchor_->handles == 0) delete anchor_;
  anchor_ = nullptr;
}

detail::WeakAnchor* Object::Anchor() {
  if (anchor_ == nullptr) anchor_ = new detail::WeakAnchor{this, 0};
  return anchor_;
}

}  // namespace engine
