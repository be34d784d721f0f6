// Position, rotation and scale of a game object, local to its parent, with world values derived.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return owner_; }

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkChanged();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
  }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale as far as it can be told apart from rotation (exact without rotated, scaled parents).
  Vector3 LossyScale() const;
  void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* Parent() const { return parent_; }
  // With worldPositionStays the object keeps its place in the world; otherwise its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
  int SiblingIndex() const;
  // A direct child by name, or a path of names separated by '/'; null if absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Every change of any transform takes the next stamp: a reader that keeps the latest stamp when it
  // reads can tell later whether this transform, or one above it, has changed since.
  static std::uint64_t LatestStamp() { return latestStamp_; }
  static std::uint64_t NextStamp() { return ++latestStamp_; }
  bool ChangedSince(std::uint64_t stamp) const;

 private:
  friend class Scene;
  friend class GameObject;
  void DetachFromParent();
  void MarkChanged() { stamp_ = NextStamp(); }
  Quaternion WithLocalRotation(Quaternion above) const;
  Quaternion RotationFromRootDown() const;
  Vector3 ScaleFromRootDown() const;

  inline static std::uint64_t latestStamp_ = 0;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  std::uint64_t stamp_ = 0;
  // World rotation and scale kept with the stamp they were read at; a later stamp on the way up voids them.
  static constexpr std::uint64_t kNotKept = ~std::uint64_t{0};
  bool Kept(std::uint64_t readAt) const { return readAt != kNotKept && !ChangedSince(readAt); }
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  mutable std::uint64_t rotationReadAt_ = kNotKept;
  mutable std::uint64_t scaleReadAt_ = kNotKept;
};

}  // namespace engine
