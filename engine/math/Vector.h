// Plain 2D and 3D vectors. The play field is the x–z plane; y is height.
#pragma once

#include <cmath>

namespace engine {

// Small value types for positions, directions and scales, with arithmetic that returns new vectors
// and leaves its operands alone; only += and -= change their target. Length, Normalized and
// Distance build on one another through Dot. Equality is exact per component, so computed results
// are better compared with NearlyEqual.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // The divisor is not checked; Normalized tests the length before it divides.
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;

  // Component-wise product, as scales combine.
  constexpr Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr float Dot(Vector3 o) const { return x * o.x + y * o.y + z * o.z; }
  // The order matters: x cross y gives (0, 0, 1), y cross x gives (0, 0, -1).
  constexpr Vector3 Cross(Vector3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float Length() const { return std::sqrt(Dot(*this)); }
  Vector3 Normalized() const {
    const float len = Length();
    // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A length of 1e-6 or less gives the zero
    // vector, so callers cannot count on unit length.
    return len > 1e-6f ? *this / len : Zero();
  }
};

inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

// True when every component differs by at most `tolerance` (float results of rotations).
inline bool NearlyEqual(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  // A NaN in either vector makes this false, since its comparison fails.
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

}  // namespace engine
