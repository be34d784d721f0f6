// The HUD's lower edge is found through the canvas, so the band stays right on any screen shape.
#include "game/player/PlayArea.h"

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/level/Path_Camera.h"

#include <algorithm>

namespace game {
namespace {

// The world z under the HUD band's lower edge, or `top` without a camera.
float HudEdgeZ(float top) {
  const engine::Camera* const camera = engine::Camera::Main();
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (camera == nullptr || width <= 0.0f || height <= 0.0f) return top;
  const engine::Vector2 edge = engine::Canvas::CanvasToScreen(
      {engine::Canvas::kReferenceWidth * 0.5f, engine::Canvas::kReferenceHeight - PlayArea::kHudBand});
  return std::min(top, camera->ViewportToWorldPoint({edge.x / width, edge.y / height, 0.0f}).z);
}

// [low + inset, high - inset], or its middle when the inset leaves nothing.
void Inset(float& low, float& high, float inset) {
  if (high - low > 2.0f * inset) {
    low += inset;
    high -= inset;
  } else {
    low = high = (low + high) * 0.5f;
  }
}

}  // namespace

PlayArea PlayArea::Current() {
  PlayArea area{Path_Camera::MIN_WORLD_REALTIME(), Path_Camera::MAX_WORLD_REALTIME()};
  area.max.z = HudEdgeZ(area.max.z);
  Inset(area.min.x, area.max.x, kShipHalfSize);
  Inset(area.min.z, area.max.z, kShipHalfSize);
  return area;
}

engine::Vector3 PlayArea::Clamp(engine::Vector3 p) const {
  return {std::clamp(p.x, min.x, max.x), p.y, std::clamp(p.z, min.z, max.z)};
}

}  // namespace game
