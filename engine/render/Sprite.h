// A picture by name: which texture (or which recipe makes it), its size in pixels, and its pivot.
#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace engine {

struct Sprite {
  std::string name;    // the file name part of its resource path ("B_gear")
  int textureId = -1;  // the backend's texture, once made
  std::string recipe;  // key of the procedural art that draws it
  int width = 0;       // pixels
  int height = 0;
  Vector2 pivot{0.5f, 0.5f};  // in the picture, 0..1 from the bottom left
  int atlasPage = -1;         // the texture of the atlas page it was packed into; -1: not packed yet
  Vector2 uvMin{0.0f, 0.0f};  // its rectangle on the page, (0, 0) at the page's top left
  Vector2 uvMax{1.0f, 1.0f};

  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
