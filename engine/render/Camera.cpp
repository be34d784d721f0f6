// Camera registration and the orthographic projection.
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/Visibility.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Converts between world, viewport and canvas positions for orthographic cameras and tracks which
// cameras are enabled. Enabling appends a camera to a process-wide list and disabling removes it;
// Main is the front of that list. The world conversions read the object's pose anew on each call,
// with the half width derived from the orthographic size and the screen's aspect.
// PublishVisibleRect joins the field views of the listed cameras and passes the box to Visibility.
// kFar makes the starting box inverted, so the first point included sets both corners.
constexpr float kFar = std::numeric_limits<float>::max();
// Empty: grows to the first point it includes.
constexpr Camera::FieldRect kNothing{{kFar, kFar}, {-kFar, -kFar}};

void Include(Camera::FieldRect& rect, Vector2 point) {
  rect.min = {std::min(rect.min.x, point.x), std::min(rect.min.y, point.y)};
  rect.max = {std::max(rect.max.x, point.x), std::max(rect.max.y, point.y)};
}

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

// WorldToViewportPoint relies on these axes being of unit length and at right angles, as a
// rotation leaves them.
ViewAxes AxesOf(const Transform& transform) {
  const Quaternion rotation = transform.Rotation();
  return {rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0}, rotation * Vector3{0, 0, 1}};
}

// The camera's pose and extent, read once for several points.
struct View {
  Vector3 position;
  ViewAxes axes;
  float halfWidth;
  float halfHeight;

  // Viewport 0.5 is the middle, so x = 1 lies one half width to the right: with a half height of 5
  // and an aspect of 0.5625 that is 2.8125 units. The z is a plain distance along forward.
  Vector3 ToWorld(Vector3 viewport) const {
    return position + axes.right * ((viewport.x - 0.5f) * 2.0f * halfWidth) +
           axes.up * ((viewport.y - 0.5f) * 2.0f * halfHeight) + axes.forward * viewport.z;
  }
};

View ViewOf(const Camera& camera) {
  const float halfHeight = camera.OrthographicSize();
  return {camera.GetTransform().Position(), AxesOf(camera.GetTransform()), halfHeight * Camera::Aspect(), halfHeight};
}

}  // namespace

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = EnabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetOrthographicSize(float halfHeight) {
  // The negated comparison refuses NaN too. WorldToViewportPoint divides by the size, so 0 must
  // not get in.
  if (!(halfHeight > 0.0f)) {
    Log::Warning("camera '{}': orthographic size {} is not positive, kept {}", GetGameObject().Name(), halfHeight,
                 orthographicSize_);
    return;
  }
  orthographicSize_ = halfHeight;
}

float Camera::Aspect() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

// The inverse of ViewportToWorldPoint: measures the offset from the camera along each axis and
// divides by the full extent, so the camera's own position gives (0.5, 0.5, 0).
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const ViewAxes axes = AxesOf(GetTransform());
  const Vector3 offset = world - GetTransform().Position();
  const float halfWidth = orthographicSize_ * Aspect();
  return {0.5f + axes.right.Dot(offset) / (2.0f * halfWidth), 0.5f + axes.up.Dot(offset) / (2.0f * orthographicSize_),
          axes.forward.Dot(offset)};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ViewOf(*this).ToWorld(viewport); }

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

Camera::FieldRect Camera::FieldView() const {
  FieldRect rect = kNothing;
  const View view = ViewOf(*this);
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
    // Depth 0 takes the corners in the camera's own plane. For a camera looking straight down,
    // depth changes only world y, which is dropped here.
    const Vector3 world = view.ToWorld({corner.x, corner.y, 0.0f});
    Include(rect, {world.x, world.z});
  }
  return rect;
}

void Camera::PublishVisibleRect() {
  const std::vector<Camera*>& cameras = EnabledCameras();
  if (cameras.empty()) return;
  FieldRect seen = kNothing;
  for (const Camera* camera : cameras) {
    const FieldRect view = camera->FieldView();
    // Two opposite corners are enough to take in the whole box.
    Include(seen, view.min);
    Include(seen, view.max);
  }
  Visibility::SetVisibleRect(seen.min, seen.max);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

// The remaining cameras keep their order, so when the front one goes, the next in line becomes
// Main.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

}  // namespace engine
