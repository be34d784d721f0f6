// A collider's footprint on its contact plane (x–z for the field, x–y for the canvas): plain data.
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

struct PlaneBounds {
  Vector2 min;
  Vector2 max;

  bool Overlaps(const PlaneBounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  bool operator==(const PlaneBounds&) const = default;
};

struct PlaneShape {
  enum class Kind : std::uint8_t { Circle, Box };

  Kind kind = Kind::Circle;
  Vector2 center;
  float radius = 0.0f;       // circle
  Vector2 halfSize;          // box, along its own axes
  Vector2 axis{1.0f, 0.0f};  // box: unit direction of its own x axis on the plane

  PlaneBounds Bounds() const;
  bool IsFinite() const;
  bool Contains(Vector2 point) const;
  // Box2D's overlap test; touching counts. Callers test bounds first: this does not.
  bool Overlaps(const PlaneShape& other) const;
  // Distance along a unit direction to where the ray enters the shape; a ray from inside enters at 0.
  bool RayCast(Vector2 origin, Vector2 direction, float maxDistance, float* distance) const;
  // Moves a circle's centre out of the shape; false when they did not overlap.
  bool PushOut(Vector2* circleCenter, float circleRadius) const;
};

}  // namespace engine
