// Transform hierarchy and world/local conversions.
#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Calls `visit` on each transform from the root down to `leaf`, root first (the order the world
// values fold in), without recursion. Game hierarchies are a few levels deep and need no allocation.
template <typename Visit>
void FromRootDown(const Transform& leaf, Visit&& visit) {
  constexpr size_t kInline = 32;
  size_t depth = 0;
  for (const Transform* t = &leaf; t != nullptr; t = t->Parent()) ++depth;
  const Transform* inline_[kInline];
  std::vector<const Transform*> deep;
  if (depth > kInline) deep.resize(depth);
  const Transform** chain = depth > kInline ? deep.data() : inline_;
  size_t i = depth;
  for (const Transform* t = &leaf; t != nullptr; t = t->Parent()) chain[--i] = t;
  for (i = 0; i < depth; ++i) visit(*chain[i]);
}

}  // namespace

// Not kept like the rotation and scale: a position is asked for mostly right after a move, so a kept
// one would nearly always be read again (measured: it cost more than it saved).
Vector3 Transform::Position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

// Most objects stand unrotated and unscaled in their parent: those steps are skipped (the result is
// the same to the bit), which matters for the colliders asked every physics step.
Quaternion Transform::Rotation() const {
  if (parent_ == nullptr) return localRotation_;
  if (!Kept(rotationReadAt_)) {
    if (parent_->parent_ == nullptr) {
      worldRotation_ = WithLocalRotation(parent_->localRotation_);
    } else if (parent_->Kept(parent_->rotationReadAt_)) {
      worldRotation_ = WithLocalRotation(parent_->worldRotation_);
    } else {
      worldRotation_ = RotationFromRootDown();
    }
    rotationReadAt_ = LatestStamp();
  }
  return worldRotation_;
}

// The fold from the root is the parent's world rotation times each local one below it, in order, so
// a parent's kept value continues it to the bit.
Quaternion Transform::WithLocalRotation(Quaternion above) const {
  return localRotation_.IsIdentity() ? above : above * localRotation_;
}

Quaternion Transform::RotationFromRootDown() const {
  std::optional<Quaternion> world;
  FromRootDown(*this, [&world](const Transform& t) { world = world ? t.WithLocalRotation(*world) : t.localRotation_; });
  return *world;
}

void Transform::SetRotation(Quaternion world) {
  SetLocalRotation(parent_ != nullptr ? parent_->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
  if (parent_ == nullptr) return localScale_;
  if (!Kept(scaleReadAt_)) {
    if (parent_->parent_ == nullptr) {
      worldScale_ = parent_->localScale_.Scaled(localScale_);
    } else if (parent_->Kept(parent_->scaleReadAt_)) {
      worldScale_ = parent_->worldScale_.Scaled(localScale_);
    } else {
      worldScale_ = ScaleFromRootDown();
    }
    scaleReadAt_ = LatestStamp();
  }
  return worldScale_;
}

Vector3 Transform::ScaleFromRootDown() const {
  std::optional<Vector3> world;
  FromRootDown(*this, [&world](const Transform& t) { world = world ? world->Scaled(t.localScale_) : t.localScale_; });
  return *world;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 point = local;
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    const Vector3 scaled = t->localScale_ == Vector3::One() ? point : point.Scaled(t->localScale_);
    point = (t->localRotation_.IsIdentity() ? scaled : t->localRotation_ * scaled) + t->localPosition_;
  }
  return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 point = world;
  FromRootDown(*this, [&point](const Transform& t) {
    const Vector3 unrotated = t.localRotation_.Inverse() * (point - t.localPosition_);
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    point = {safeDivide(unrotated.x, t.localScale_.x), safeDivide(unrotated.y, t.localScale_.y),
             safeDivide(unrotated.z, t.localScale_.z)};
  });
  return point;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) return;
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  DetachFromParent();
  parent_ = parent;
  MarkChanged();
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vector3::One();
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : v; };
    SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)});
  }
  owner_.RefreshActiveInHierarchy();
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
  MarkChanged();
}

int Transform::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::ChangedSince(std::uint64_t stamp) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t->stamp_ > stamp) return true;
  }
  return false;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
