// Where the ship may be dragged during a level: the part of the field the camera shows that no
// counter covers, kept the ship's half size from every edge, so the whole ship stays in sight.
#pragma once

#include "engine/math/Vector.h"

namespace game {

struct PlayArea {
  // The band at the top of the canvas (reference pixels) that the in-game screen's counters and
  // level strip take; its layout keeps them inside it.
  static constexpr float kHudBand = 400.0f;
  // World units from the ship's centre to the edge of its picture.
  static constexpr float kShipHalfSize = 0.6f;

  engine::Vector3 min;  // x: left, z: bottom
  engine::Vector3 max;  // x: right, z: top

  // From the camera's visible rectangle as it is now; where that is smaller than the ship, the
  // area shrinks to its middle.
  static PlayArea Current();
  // `p` moved into the area on x and z; y is kept.
  engine::Vector3 Clamp(engine::Vector3 p) const;
};

}  // namespace game
