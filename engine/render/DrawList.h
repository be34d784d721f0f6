// Textured quads in canvas pixels (reference 1080 × 1920, origin bottom left), drawn in list order
// on top of the world: what the UI toolkit hands to the renderer each frame.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/TextureRegistry.h"

#include <vector>

namespace engine {

struct Quad {
  TextureId texture = kNoTexture;  // none: a plain colour
  Vector2 min;                     // canvas pixels
  Vector2 max;
  Vector2 uvMin{0.0f, 0.0f};  // texture coordinates, (0, 0) at the picture's top left
  Vector2 uvMax{1.0f, 1.0f};
  Color color = Color::White();
};

class DrawList {
 public:
  void Clear() { quads_.clear(); }
  void Add(const Quad& quad) { quads_.push_back(quad); }
  const std::vector<Quad>& Quads() const { return quads_; }

 private:
  std::vector<Quad> quads_;
};

}  // namespace engine
