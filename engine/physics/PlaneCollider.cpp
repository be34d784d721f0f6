// Collider footprints from their transforms, the checks on their values, and their registration.
#include "engine/physics/PlaneCollider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Flattens a collider's transform and local values into a footprint on its plane, and ties its
// registration to being enabled. Setters store checked values and take a new stamp;
// ChangedSinceRead compares stamps to tell whether ReadState has anything new to fetch. ReadState
// then fills the proxy's shape, depth, layer and trigger flag, or refuses a footprint that is not
// finite.
Vector2 OnPlane(ContactPlaneKind plane, Vector3 v) {
  return plane == ContactPlaneKind::Field ? Vector2{v.x, v.z} : Vector2{v.x, v.y};
}

Vector2 Absolute(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

Vector3 Absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

PlaneShape PlaneCollider::WorldShape() const { return FootprintAt(GetTransform().TransformPoint(center_)); }

PlaneShape PlaneCollider::FootprintAt(Vector3 worldCenter) const {
  const Transform& transform = GetTransform();
  // A mirrored object has negative scale, which must not give negative extents.
  const Vector2 scale = Absolute(OnPlane(plane_, transform.LossyScale()));
  PlaneShape shape;
  shape.kind = kind_;
  shape.center = OnPlane(plane_, worldCenter);
  if (kind_ == PlaneShape::Kind::Circle) {
    // A circle stays a circle under uneven scale by taking the larger side: radius 0.5 at scale 2
    // by 3 becomes 1.5.
    shape.radius = radius_ * std::max(scale.x, scale.y);
    return shape;
  }
  const Vector2 size = OnPlane(plane_, size_);
  shape.halfSize = {size.x * scale.x * 0.5f, size.y * scale.y * 0.5f};
  // Only the turn about the plane's normal counts: read it off where the box's own x axis points.
  const Vector2 axis = OnPlane(plane_, transform.Rotation() * Vector3{1.0f, 0.0f, 0.0f});
  const float length = axis.Length();
  // If the box's x axis points almost along the plane's normal, its projection has no usable
  // direction and the shape keeps its default axis.
  if (length > 1e-6f) shape.axis = axis * (1.0f / length);
  return shape;
}

void PlaneCollider::OnEnable() {
  if (!Engine::HasCurrent()) {
    Log::Error("collider on '{}' enabled without a running engine: no contacts", GetGameObject().Name());
    return;
  }
  Engine::Current().GetPhysics().Register(*this);
}

void PlaneCollider::OnDisable() { Leave(); }

void PlaneCollider::OnDestroy() { Leave(); }

void PlaneCollider::Leave() {
  // Null for a collider that never registered, as when it was enabled without an engine.
  if (world_ != nullptr) world_->Unregister(*this);
}

float PlaneCollider::CheckedRadius(float radius, const Component& owner) {
  // NaN passes without a warning and stays NaN; for a circle, ReadState then refuses the
  // footprint.
  if (radius < 0.0f) {
    Log::Warning("radius {} on '{}' is negative, taken as {}", radius, owner.GetGameObject().Name(), -radius);
  }
  return std::fabs(radius);
}

void PlaneCollider::SetShapeRadius(float radius) {
  radius_ = CheckedRadius(radius, *this);
  MarkChanged();
}

void PlaneCollider::SetShapeSize(Vector3 size) {
  if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
    Log::Warning("collider on '{}': size ({}, {}, {}) has a negative side, taken as positive", GetGameObject().Name(),
                 size.x, size.y, size.z);
  }
  size_ = Absolute(size);
  MarkChanged();
}

// Both stamps come from Transform's counter, so they can be compared with the same readStamp_.
bool PlaneCollider::ChangedSinceRead() const { return stamp_ > readStamp_ || GetTransform().ChangedSince(readStamp_); }

bool PlaneCollider::ReadState(ProxyState* state) {
  // Taken even if the read fails below, so a bad footprint does not count as changed again until
  // something is altered.
  readStamp_ = Transform::LatestStamp();
  const Vector3 worldCenter = GetTransform().TransformPoint(center_);
  const PlaneShape shape = FootprintAt(worldCenter);
  if (!shape.IsFinite()) {
    if (!reportedShape_) {
      Log::Error("collider on '{}' has no finite footprint (position, scale or size); its contacts stay as they were",
                 GetGameObject().Name());
    }
    reportedShape_ = true;
    return false;
  }
  reportedShape_ = false;
  state->shape = shape;
  // Depth is the coordinate that OnPlane drops: height on the field, z on the canvas.
  state->depth = plane_ == ContactPlaneKind::Field ? worldCenter.y : worldCenter.z;
  state->layer = CheckedLayer();
  state->trigger = isTrigger_;
  return true;
}

int PlaneCollider::CheckedLayer() {
  const int layer = GetGameObject().Layer();
  if (layer >= 0 && layer < ContactWorld::kLayerCount) return layer;
  if (!reportedLayer_) {
    Log::Warning("collider on '{}' is on layer {}; layers are 0–31, read as 0", GetGameObject().Name(), layer);
  }
  // Not cleared by a valid layer, unlike reportedShape_, so the warning comes once per collider.
  reportedLayer_ = true;
  return 0;
}

}  // namespace engine
