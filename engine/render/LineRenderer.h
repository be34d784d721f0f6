// What the renderer needs to draw a line strip: its world points, width and colour.
#pragma once

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"

#include <vector>

namespace engine {

class LineRenderer : public Component {
 public:
  const std::vector<Vector3>& Positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Grows the strip with points at the origin, or cuts it.
  void SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  // An index outside the strip is logged and ignored.
  void SetPosition(int index, Vector3 position);
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  std::vector<Vector3> positions_;
  float width_ = 0.1f;
  Color color_;
};

}  // namespace engine
