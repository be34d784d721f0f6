// A square picture being drawn: shapes are filled one over the other with smooth edges, then the
// result becomes an engine image.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "game/core/art/Paint.h"

#include <initializer_list>
#include <vector>

namespace game {

class Shape;

// Drawn in picture units (-1..1 both ways, y up: +1 is the top row).
class ArtCanvas {
 public:
  // One fill of a shape grown by `grow` (negative: shrunk), cut to `clip` when there is one.
  struct Layer {
    float grow;
    Paint paint;
    const Shape* clip = nullptr;
  };

  explicit ArtCanvas(int pixels);

  // Laid over what is there; the edge is smoothed over one pixel.
  void Fill(const Shape& shape, const Paint& paint);
  void Fill(const Shape& shape, engine::Color color);
  // The layers in order, as if filled one after the other, but with the shape's distance measured
  // once a pixel: rims, bodies and shines of one outline.
  void Fill(const Shape& shape, std::initializer_list<Layer> layers);
  // Straight (not premultiplied) alpha, as the renderer blends. Fully clear pixels take the colour
  // of a drawn neighbour, so filtering at a shape's rim does not darken it.
  engine::Image ToImage() const;

 private:
  // Square blocks of pixels tested together before any pixel of them is, split down to the smallest.
  static constexpr int kBlock = 16;
  static constexpr int kSmallestBlock = 8;

  // Pixel columns [left, right), rows [top, bottom).
  struct PixelBlock {
    int left;
    int top;
    int right;
    int bottom;
  };
  struct Job {
    const Shape& shape;
    const std::initializer_list<Layer>& layers;
    float widest;  // the largest grow of any layer, either way
  };

  void FillBlock(const Job& job, const PixelBlock& block);
  // Every layer at one pixel whose distance to the shape's edge is `distance`.
  void FillPixel(const Job& job, int column, int row, float distance);
  // Picture units at a pixel position (pixel centres lie at +0.5).
  engine::Vector2 PictureAt(float column, float row) const;
  float Coverage(float distance) const;
  void Blend(int column, int row, engine::Color color, float coverage);

  int pixels_;
  float unitsPerPixel_;
  std::vector<engine::Color> premultiplied_;  // rows from the top
};

}  // namespace game
