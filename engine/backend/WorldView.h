// What part of the x–z plane a frame shows: the camera's centre and reach, handed to the renderer.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The picture's width follows from its aspect: half width = halfHeight × width / height.
struct WorldView {
  Vector2 center;            // (x, z)
  float halfHeight = 16.0f;  // world units from the centre to the top edge
};

}  // namespace engine
