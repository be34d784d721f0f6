// The symbols shared by blocks, power-ups and icons, as outlines. Each fits the square of half
// size `s` around `c` (picture units), pointing up unless it says otherwise.
#pragma once

#include "engine/math/Vector.h"

namespace game {

class Shape;

class ArtSymbols {
 public:
  using Vector2 = engine::Vector2;

  static Shape Plus(Vector2 c, float s);
  static Shape Cross(Vector2 c, float s);
  static Shape Chevron(Vector2 c, float s);
  static Shape DoubleChevron(Vector2 c, float s);
  static Shape Bolt(Vector2 c, float s);
  static Shape Heart(Vector2 c, float s);
  static Shape Star(Vector2 c, float s);
  static Shape Cog(Vector2 c, float s);
  static Shape Coin(Vector2 c, float s);
  static Shape Bomb(Vector2 c, float s);
  static Shape Crosshair(Vector2 c, float s);
  static Shape Snowflake(Vector2 c, float s);
  static Shape Hourglass(Vector2 c, float s);
  // A triangle whose tip points along `angle` (radians, 0 = right).
  static Shape Pointer(Vector2 c, float s, float angle);
  // A sword, blade up.
  static Shape Sword(Vector2 c, float s);
};

}  // namespace game
