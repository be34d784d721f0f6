// Footprint geometry: bounds, point and ray tests, push-out, and the Box2D overlap test.
#include "engine/physics/PlaneShape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Box2D cannot build a box without extent; a flat collider still needs a sliver of one.
constexpr float kMinHalfSize = 1e-5f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
float SignOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// The footprint as Box2D sees it, built on the stack for one test.
class Box2DShape {
 public:
  explicit Box2DShape(const PlaneShape& shape) : isBox_(shape.kind == PlaneShape::Kind::Box) {
    transform_.p.Set(shape.center.x, shape.center.y);
    transform_.q.c = isBox_ ? shape.axis.x : 1.0f;
    transform_.q.s = isBox_ ? shape.axis.y : 0.0f;
    if (isBox_) {
      box_.SetAsBox(std::max(shape.halfSize.x, kMinHalfSize), std::max(shape.halfSize.y, kMinHalfSize));
      box_.m_radius = 0.0f;  // Box2D's polygon skin would make boxes touch early
    } else {
      circle_.m_radius = shape.radius;
    }
  }
  bool IsBox() const { return isBox_; }
  const b2Shape& Shape() const { return isBox_ ? static_cast<const b2Shape&>(box_) : circle_; }
  const b2CircleShape& Circle() const { return circle_; }
  const b2PolygonShape& Box() const { return box_; }
  const b2Transform& Transform() const { return transform_; }

 private:
  bool isBox_;
  b2CircleShape circle_;
  b2PolygonShape box_;
  b2Transform transform_;
};

// The point in the box's own frame.
Vector2 ToBoxFrame(const PlaneShape& box, Vector2 point) {
  const Vector2 d = point - box.center;
  return {Dot(d, box.axis), Dot(d, Perpendicular(box.axis))};
}

Vector2 FromBoxFrame(const PlaneShape& box, Vector2 local) {
  return box.center + box.axis * local.x + Perpendicular(box.axis) * local.y;
}

bool PushOutOfCircle(const PlaneShape& circle, Vector2* center, float radius) {
  const Vector2 d = *center - circle.center;
  const float distance = d.Length();
  const float reach = circle.radius + radius;
  if (distance >= reach) return false;
  // Dead centre has no direction of its own; any fixed one keeps runs repeatable.
  const Vector2 normal = distance > 1e-6f ? d * (1.0f / distance) : Vector2{1.0f, 0.0f};
  *center = circle.center + normal * reach;
  return true;
}

bool PushOutOfBox(const PlaneShape& box, Vector2* center, float radius) {
  Vector2 local = ToBoxFrame(box, *center);
  const Vector2 h = box.halfSize;
  const Vector2 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y)};
  if (clamped == local) {
    // The centre is inside: leave through the nearest side.
    if (h.x - std::fabs(local.x) <= h.y - std::fabs(local.y)) {
      local.x = SignOf(local.x) * (h.x + radius);
    } else {
      local.y = SignOf(local.y) * (h.y + radius);
    }
  } else {
    const Vector2 d = local - clamped;
    const float distance = d.Length();
    if (distance >= radius) return false;
    local = clamped + d * (radius / distance);
  }
  *center = FromBoxFrame(box, local);
  return true;
}

}  // namespace

PlaneBounds PlaneShape::Bounds() const {
  if (kind == Kind::Circle) return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
  const float ex = std::fabs(axis.x) * halfSize.x + std::fabs(axis.y) * halfSize.y;
  const float ey = std::fabs(axis.y) * halfSize.x + std::fabs(axis.x) * halfSize.y;
  return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
}

bool PlaneShape::IsFinite() const {
  return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(radius) && std::isfinite(halfSize.x) &&
         std::isfinite(halfSize.y) && std::isfinite(axis.x) && std::isfinite(axis.y);
}

bool PlaneShape::Contains(Vector2 point) const {
  if (kind == Kind::Circle) {
    const Vector2 d = point - center;
    return Dot(d, d) <= radius * radius;
  }
  const Vector2 local = ToBoxFrame(*this, point);
  return std::fabs(local.x) <= halfSize.x && std::fabs(local.y) <= halfSize.y;
}

bool PlaneShape::Overlaps(const PlaneShape& other) const {
  if (kind == Kind::Circle && other.kind == Kind::Circle) {
    // Two circles, the commonest pair, as Box2D tests them: touching counts.
    const Vector2 d = other.center - center;
    const float reach = radius + other.radius;
    return d.x * d.x + d.y * d.y <= reach * reach;
  }
  const Box2DShape a(*this);
  const Box2DShape b(other);
  if (a.IsBox() && b.IsBox()) return b2TestOverlap(&a.Shape(), 0, &b.Shape(), 0, a.Transform(), b.Transform());
  // With a circle, Box2D's contact tests answer the same far cheaper than its distance test.
  b2Manifold manifold;
  const Box2DShape& box = a.IsBox() ? a : b;
  const Box2DShape& circle = a.IsBox() ? b : a;
  b2CollidePolygonAndCircle(&manifold, &box.Box(), box.Transform(), &circle.Circle(), circle.Transform());
  return manifold.pointCount > 0;
}

bool PlaneShape::RayCast(Vector2 origin, Vector2 direction, float maxDistance, float* distance) const {
  if (Contains(origin)) {
    *distance = 0.0f;
    return true;
  }
  const Box2DShape shape(*this);
  b2RayCastInput input;
  input.p1.Set(origin.x, origin.y);
  input.p2.Set(origin.x + direction.x * maxDistance, origin.y + direction.y * maxDistance);
  input.maxFraction = 1.0f;
  b2RayCastOutput output;
  if (!shape.Shape().RayCast(&output, input, shape.Transform(), 0)) return false;
  *distance = output.fraction * maxDistance;
  return true;
}

bool PlaneShape::PushOut(Vector2* circleCenter, float circleRadius) const {
  return kind == Kind::Circle ? PushOutOfCircle(*this, circleCenter, circleRadius)
                              : PushOutOfBox(*this, circleCenter, circleRadius);
}

}  // namespace engine
