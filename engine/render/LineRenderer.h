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
  // As a sprite's: the layer first, then the order within it.
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::vector<Vector3> positions_;
  float width_ = 0.1f;
  Color color_;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
