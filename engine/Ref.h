// Weak handle to a scene object or component: reads as null once the target is destroyed.
#pragma once

#include "engine/Object.h"

namespace engine {

// Reads its target through an anchor shared with the Object, which nulls the anchor's target as it
// goes, so a handle may outlive what it points to. Each non-empty handle counts once in the
// anchor, and whichever ends last, object or handle, deletes it.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : anchor_(target != nullptr ? static_cast<Object*>(target)->Anchor() : nullptr) { Retain(); }
  // Goes through the live pointer, so a handle whose target is gone converts to an empty one.
  template <typename U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}
  Ref(const Ref& other) : anchor_(other.anchor_) { Retain(); }
  Ref(Ref&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  ~Ref() { Release(); }

  // Taking other by value serves copy and move alike; the old anchor is released when other ends.
  Ref& operator=(Ref other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }

  T* Get() const { return anchor_ != nullptr ? static_cast<T*>(anchor_->target) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  void Retain() {
    if (anchor_ != nullptr) ++anchor_->handles;
  }
  void Release() {
    if (anchor_ == nullptr) return;
    // With the target alive the anchor stays at zero handles, ready for the next Ref.
    if (--anchor_->handles == 0 && anchor_->target == nullptr) delete anchor_;
    anchor_ = nullptr;
  }

  detail::WeakAnchor* anchor_ = nullptr;
};

}  // namespace engine
