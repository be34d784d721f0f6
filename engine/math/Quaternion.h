// Unit quaternions for rotations; Euler angles in degrees, applied z, then x, then y.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // Exactly the identity: multiplying by it changes nothing, to the bit.
  constexpr bool IsIdentity() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f; }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;  // rotates v
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // Angles in [0, 360), as an inspector would show them.
  Vector3 EulerAngles() const;
};

}  // namespace engine
