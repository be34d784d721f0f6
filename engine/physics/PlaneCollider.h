// The collider base shared by the field (x–z plane) and the canvas (x–y plane): shape, trigger flag,
// and registration with the physics world while the collider is enabled on an active object.
#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/ContactWorld.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;

enum class ContactPlaneKind : std::uint8_t {
  Field,   // x–z of the world; height is y
  Canvas,  // x–y of the screen
};

class PlaneCollider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    MarkChanged();
  }
  ContactPlaneKind Plane() const { return plane_; }
  // The footprint now, with the object's world position, scale and (box) turn about the plane's normal.
  PlaneShape WorldShape() const;
  // A radius as footprints take it: a negative one is logged and taken as positive.
  static float CheckedRadius(float radius, const Component& owner);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  PlaneCollider(ContactPlaneKind plane, PlaneShape::Kind kind) : plane_(plane), kind_(kind) {}

  // Local to the object; on the canvas only x and y count.
  Vector3 ShapeCenter() const { return center_; }
  void SetShapeCenter(Vector3 center) {
    center_ = center;
    MarkChanged();
  }
  float ShapeRadius() const { return radius_; }
  void SetShapeRadius(float radius);
  Vector3 ShapeSize() const { return size_; }
  void SetShapeSize(Vector3 size);

 private:
  friend class ContactPlane;

  // Out of contacts, ray casts and the mover's way until enabled again.
  void Leave();
  // Whether its shape, object or transform (or one above it) changed since its state was last read.
  bool ChangedSinceRead() const;
  // The proxy's state now; false (said once) when the transform gives no finite footprint.
  bool ReadState(ProxyState* state);
  void MarkChanged() { stamp_ = Transform::NextStamp(); }
  int CheckedLayer();
  PlaneShape FootprintAt(Vector3 worldCenter) const;

  ContactPlaneKind plane_;
  PlaneShape::Kind kind_;
  bool isTrigger_ = false;
  bool reportedLayer_ = false;
  bool reportedShape_ = false;
  Vector3 center_;
  float radius_ = 0.5f;
  Vector3 size_ = Vector3::One();
  PhysicsWorld* world_ = nullptr;
  std::uint64_t stamp_ = 0;      // of the last change of its own values
  std::uint64_t readStamp_ = 0;  // the latest stamp when its state was read
  ProxyId proxy_;
};

}  // namespace engine
