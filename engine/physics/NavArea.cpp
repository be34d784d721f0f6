// Walkable rectangles: membership and the nearest walkable point.
#include "engine/physics/NavArea.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Holds the walkable rectangles and finds the closest point on them for a position outside.
// SetWalkable keeps only rectangles with ordered sides, which std::clamp in ClampInto requires.
// Edges count as inside, so a clamped point passes Contains.
bool Inside(const NavRect& r, Vector3 p) { return p.x >= r.minX && p.x <= r.maxX && p.z >= r.minZ && p.z <= r.maxZ; }

Vector3 ClampInto(const NavRect& r, Vector3 p) {
  return {std::clamp(p.x, r.minX, r.maxX), p.y, std::clamp(p.z, r.minZ, r.maxZ)};
}

}  // namespace

void NavArea::SetWalkable(const std::vector<NavRect>& rects) {
  rects_.clear();
  for (size_t i = 0; i < rects.size(); ++i) {
    const NavRect& r = rects[i];
    // Negating the whole test also drops rectangles with a NaN side.
    if (!(r.minX <= r.maxX && r.minZ <= r.maxZ)) {
      Log::Warning("walkable rectangle {} ({}, {})–({}, {}) has its minimum above its maximum; left out", i, r.minX,
                   r.minZ, r.maxX, r.maxZ);
      continue;
    }
    rects_.push_back(r);
  }
}

bool NavArea::Contains(Vector3 point) const {
  return rects_.empty() ||
         std::any_of(rects_.begin(), rects_.end(), [&](const NavRect& r) { return Inside(r, point); });
}

Vector3 NavArea::Clamp(Vector3 point) const {
  if (Contains(point)) return point;
  Vector3 nearest = point;
  // Negative marks that no candidate has been taken yet.
  float nearestDistance = -1.0f;
  for (const NavRect& r : rects_) {
    const Vector3 candidate = ClampInto(r, point);
    const float distance = Distance(candidate, point);
    // On a tie the earlier rectangle wins, so the order given to SetWalkable matters.
    if (nearestDistance < 0.0f || distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace engine
