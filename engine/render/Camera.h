// An orthographic camera and the conversions between world, viewport and canvas positions.
#pragma once

#include "engine/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Looks along its object's forward axis; the game's camera is turned (90, 0, 0) to look straight
// down, so viewport x runs along world x and viewport y along world z. Viewport points run from
// (0, 0) at the lower left to (1, 1) at the upper right, their z being the distance in front of the
// camera. Canvas points are pixels of the 1080 × 1920 reference resolution from the lower left; the
// picture is always 9:16, so the canvas covers the viewport exactly.
class Camera : public Component {
 public:
  // The first camera enabled on an active object, of those still enabled; null without one.
  static Camera* Main();

  // Half the visible height, in world units.
  float OrthographicSize() const { return orthographicSize_; }
  // Sizes that are not positive are logged and ignored.
  void SetOrthographicSize(float halfHeight);
  // Width over height of the picture.
  static float Aspect();

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  static Vector2 ViewportToCanvasPoint(Vector2 viewport);
  static Vector2 CanvasToViewportPoint(Vector2 canvas);
  Vector2 WorldToCanvasPoint(Vector3 world) const;
  // The world point seen at the canvas point, `distance` in front of the camera.
  Vector3 CanvasToWorldPoint(Vector2 canvas, float distance) const;

  // What the camera shows of the x–z plane, as (x, z) corners: the box around its viewport corners.
  struct FieldRect {
    Vector2 min;
    Vector2 max;
  };
  FieldRect FieldView() const;
  // Hands the union of the enabled cameras' field views to `Visibility`, once a frame before the late
  // updates. Without a camera the rectangle stays as it was.
  static void PublishVisibleRect();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.0f;
};

}  // namespace engine
