// The level's walkable area on the x–z plane: axis-aligned rectangles; with none, everywhere is walkable.
#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace engine {

struct NavRect {
  float minX = 0.0f;
  float minZ = 0.0f;
  float maxX = 0.0f;
  float maxZ = 0.0f;
};

class NavArea {
 public:
  // Replaces the area; rectangles with a minimum above their maximum are logged and left out.
  void SetWalkable(const std::vector<NavRect>& rects);

  bool Contains(Vector3 point) const;
  // The nearest walkable point on the plane; the height is kept.
  Vector3 Clamp(Vector3 point) const;

 private:
  std::vector<NavRect> rects_;
};

}  // namespace engine
