// The part of the x–z plane the camera shows, set by the camera each frame.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Points are (x, z). Each engine has its own; until a camera sets it, everything counts as visible.
class Visibility {
 public:
  // Corners given the wrong way round are logged and put right.
  static void SetVisibleRect(Vector2 min, Vector2 max);
  static Vector2 Min();
  static Vector2 Max();
  // Whether the box around `centre` reaching `halfSize` each way touches the visible rectangle.
  static bool Overlaps(Vector2 centre, Vector2 halfSize);
};

}  // namespace engine
