// Coverage from the signed distance at each pixel centre, composited in premultiplied alpha.
#include "game/core/art/ArtCanvas.h"

#include "game/core/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {
namespace {

// Fill turns the shape's bounds into a pixel rectangle and walks it in blocks; FillBlock skips
// blocks clear of the shape, splits those an edge may cross and hands the rest to FillPixel. There
// each layer turns the distance into coverage and Blend lays its paint over the pixel. Colours
// stay premultiplied floats in the buffer until ToImage divides the alpha out and rounds to bytes.
// The order of fills and of layers matters, as later ones cover earlier ones.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// A size below 1 becomes 1, which keeps the division valid. The picture is 2 units wide, so 256
// pixels give 0.0078125 units a pixel.
ArtCanvas::ArtCanvas(int pixels)
    : pixels_(std::max(pixels, 1)),
      unitsPerPixel_(2.0f / static_cast<float>(pixels_)),
      premultiplied_(static_cast<std::size_t>(pixels_) * static_cast<std::size_t>(pixels_), engine::Color{0, 0, 0, 0}) {
}

void ArtCanvas::Fill(const Shape& shape, engine::Color color) { Fill(shape, {Layer{0.0f, Paint::Solid(color)}}); }

void ArtCanvas::Fill(const Shape& shape, const Paint& paint) { Fill(shape, {Layer{0.0f, paint}}); }

void ArtCanvas::Fill(const Shape& shape, std::initializer_list<Layer> layers) {
  float widest = 0.0f;
  // A shrunk layer counts by its size too: its edge lies that far inside the outline, and blocks
  // there must not pass for uniform.
  for (const Layer& layer : layers) widest = std::max(widest, std::fabs(layer.grow));
  const ArtBounds& bounds = shape.Bounds();
  const float scale = static_cast<float>(pixels_) * 0.5f;
  // One pixel more on each side for the smoothed edge.
  const float margin = widest + unitsPerPixel_;
  // With 256 pixels, a left bound of -0.94 and no grow, (-0.94 - 0.0078 + 1) * 128 is 6.68, so
  // filling starts at column 6. A shape wholly off the picture gives an empty range and the loops
  // do not run.
  const int left = std::max(0, static_cast<int>(std::floor((bounds.min.x - margin + 1.0f) * scale)));
  const int right = std::min(pixels_, static_cast<int>(std::ceil((bounds.max.x + margin + 1.0f) * scale)));
  // Rows count downwards while y points up, so the top row comes from the largest y.
  const int top = std::max(0, static_cast<int>(std::floor((1.0f - bounds.max.y - margin) * scale)));
  const int bottom = std::min(pixels_, static_cast<int>(std::ceil((1.0f - bounds.min.y + margin) * scale)));
  const Job job{shape, layers, widest};
  for (int row = top; row < bottom; row += kBlock) {
    for (int column = left; column < right; column += kBlock) {
      FillBlock(job, {column, row, std::min(column + kBlock, right), std::min(row + kBlock, bottom)});
    }
  }
}

// Distances grow by at most one unit per unit moved, so one distance at a block's centre tells
// whether any layer's edge can cross the block; a margin covers the outlines whose distance is
// approximate. Blocks an edge may cross are split until they are small enough to go pixel by pixel.
void ArtCanvas::FillBlock(const Job& job, const PixelBlock& block) {
  const int width = block.right - block.left;
  const int height = block.bottom - block.top;
  // Splitting a block one pixel wide yields empty quarters, which end here.
  if (width <= 0 || height <= 0) return;
  const engine::Vector2 center = PictureAt(static_cast<float>(block.left + block.right) * 0.5f,
                                           static_cast<float>(block.top + block.bottom) * 0.5f);
  const float halfDiagonal = std::hypot(static_cast<float>(width), static_cast<float>(height)) * 0.5f * unitsPerPixel_;
  // For a 16 by 16 block on 256 pixels, half the diagonal is 0.088 units, so the reach is 0.118
  // plus the widest grow.
  const float reach = 1.25f * halfDiagonal + unitsPerPixel_ + job.widest;
  const float distance = job.shape.DistanceAt(center);
  if (distance > reach) return;
  const bool uniform = distance < -reach;
  if (!uniform && std::max(width, height) > kSmallestBlock) {
    const int middleX = block.left + width / 2;
    const int middleY = block.top + height / 2;
    FillBlock(job, {block.left, block.top, middleX, middleY});
    FillBlock(job, {middleX, block.top, block.right, middleY});
    FillBlock(job, {block.left, middleY, middleX, block.bottom});
    FillBlock(job, {middleX, middleY, block.right, block.bottom});
    return;
  }
  for (int row = block.top; row < block.bottom; ++row) {
    for (int column = block.left; column < block.right; ++column) {
      // Deep inside, the centre's distance stands for every pixel: each layer covers them all.
      const float at =
          uniform ? distance
                  : job.shape.DistanceAt(PictureAt(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f));
      FillPixel(job, column, row, at);
    }
  }
}

void ArtCanvas::FillPixel(const Job& job, int column, int row, float distance) {
  const engine::Vector2 p = PictureAt(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
  for (const Layer& layer : job.layers) {
    float coverage = Coverage(distance - layer.grow);
    // The clip is measured at each pixel even in a uniform block, because its edge may run through
    // the inside of the shape.
    if (coverage > 0.0f && layer.clip != nullptr) coverage *= Coverage(layer.clip->DistanceAt(p));
    if (coverage > 0.0f) Blend(column, row, layer.paint.At(p), coverage);
  }
}

engine::Vector2 ArtCanvas::PictureAt(float column, float row) const {
  return {column * unitsPerPixel_ - 1.0f, 1.0f - row * unitsPerPixel_};
}

// Coverage is one half on the edge itself, 0 from half a pixel outside and 1 from half a pixel
// inside.
float ArtCanvas::Coverage(float distance) const { return std::clamp(0.5f - distance / unitsPerPixel_, 0.0f, 1.0f); }

void ArtCanvas::Blend(int column, int row, engine::Color c, float coverage) {
  const float a = c.a * coverage;
  engine::Color& d = premultiplied_[static_cast<std::size_t>(row) * static_cast<std::size_t>(pixels_) +
                                    static_cast<std::size_t>(column)];
  // Source over destination: the new colour is multiplied by its alpha here, while the stored one
  // already is. A half-transparent paint at half coverage adds a quarter of itself and keeps three
  // quarters of what was there.
  d = {c.r * a + d.r * (1.0f - a), c.g * a + d.g * (1.0f - a), c.b * a + d.b * (1.0f - a), a + d.a * (1.0f - a)};
}

engine::Image ArtCanvas::ToImage() const {
  engine::Image image(pixels_, pixels_);
  const engine::Color* source = premultiplied_.data();
  const std::ptrdiff_t stride = pixels_;
  std::uint8_t* target = image.rgba.data();
  for (int y = 0; y < pixels_; ++y) {
    for (int x = 0; x < pixels_; ++x, ++source, target += 4) {
      // A clear pixel borrows the colour of its first drawn neighbour across or along.
      const engine::Color* colour = source;
      // Once a drawn neighbour is taken its alpha is above zero and the later tests fail, so the
      // order is left, right, above, below. The range checks stop a read past the row or the
      // buffer.
      if (colour->a <= 0.0f && x > 0 && source[-1].a > 0.0f) colour = source - 1;
      if (colour->a <= 0.0f && x + 1 < pixels_ && source[1].a > 0.0f) colour = source + 1;
      if (colour->a <= 0.0f && y > 0 && source[-stride].a > 0.0f) colour = source - stride;
      if (colour->a <= 0.0f && y + 1 < pixels_ && source[stride].a > 0.0f) colour = source + stride;
      const float unpremultiply = colour->a > 0.0f ? 1.0f / colour->a : 0.0f;
      target[0] = ToByte(colour->r * unpremultiply);
      target[1] = ToByte(colour->g * unpremultiply);
      target[2] = ToByte(colour->b * unpremultiply);
      // Alpha comes from the pixel itself, so a borrowed colour stays invisible.
      target[3] = ToByte(source->a);
    }
  }
  return image;
}

}  // namespace game
