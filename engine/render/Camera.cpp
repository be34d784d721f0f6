// Camera registration and the orthographic projection.
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// In the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

struct ViewAxes {
  Vector3 right;
  Vector3 up;
  Vector3 forward;
};

ViewAxes AxesOf(const Transform& transform) {
  const Quaternion rotation = transform.Rotation();
  return {rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0}, rotation * Vector3{0, 0, 1}};
}

}  // namespace

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = EnabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetOrthographicSize(float halfHeight) {
  if (!(halfHeight > 0.0f)) {
    Log::Warning("camera '{}': orthographic size {} is not positive, kept {}", GetGameObject().Name(), halfHeight,
                 orthographicSize_);
    return;
  }
  orthographicSize_ = halfHeight;
}

float Camera::Aspect() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const ViewAxes axes = AxesOf(GetTransform());
  const Vector3 offset = world - GetTransform().Position();
  const float halfWidth = orthographicSize_ * Aspect();
  return {0.5f + axes.right.Dot(offset) / (2.0f * halfWidth), 0.5f + axes.up.Dot(offset) / (2.0f * orthographicSize_),
          axes.forward.Dot(offset)};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const ViewAxes axes = AxesOf(GetTransform());
  const float halfWidth = orthographicSize_ * Aspect();
  return GetTransform().Position() + axes.right * ((viewport.x - 0.5f) * 2.0f * halfWidth) +
         axes.up * ((viewport.y - 0.5f) * 2.0f * orthographicSize_) + axes.forward * viewport.z;
}

Vector2 Camera::ViewportToCanvasPoint(Vector2 viewport) {
  return {viewport.x * Canvas::kReferenceWidth, viewport.y * Canvas::kReferenceHeight};
}

Vector2 Camera::CanvasToViewportPoint(Vector2 canvas) {
  return {canvas.x / Canvas::kReferenceWidth, canvas.y / Canvas::kReferenceHeight};
}

Vector2 Camera::WorldToCanvasPoint(Vector3 world) const {
  const Vector3 viewport = WorldToViewportPoint(world);
  return ViewportToCanvasPoint({viewport.x, viewport.y});
}

Vector3 Camera::CanvasToWorldPoint(Vector2 canvas, float distance) const {
  const Vector2 viewport = CanvasToViewportPoint(canvas);
  return ViewportToWorldPoint({viewport.x, viewport.y, distance});
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

}  // namespace engine
