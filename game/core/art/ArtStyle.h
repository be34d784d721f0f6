// The one look of every game picture: dark ink outlines, bodies lit from the top with a shine,
// white symbols on coloured badges.
#pragma once

#include "engine/render/Color.h"

namespace game {

class ArtCanvas;
class Shape;

class ArtStyle {
 public:
  // Outline width in picture units (a picture is 2 units wide).
  static constexpr float kInkWidth = 0.07f;
  static constexpr engine::Color kInk{0.06f, 0.07f, 0.12f, 1.0f};
  static constexpr engine::Color kSymbol{1.0f, 1.0f, 1.0f, 1.0f};

  // A solid body: its ink rim (a darker shade of its colour) drawn around it, a top-lit gradient and a
  // shine over its upper part. The rim lies outside the shape.
  static void Body(ArtCanvas& canvas, const Shape& shape, engine::Color color, float inkWidth = kInkWidth);
  // A flat symbol with a thin dark rim and a drop shadow, readable on any body colour.
  static void Symbol(ArtCanvas& canvas, const Shape& shape, engine::Color color = kSymbol);
  // A soft light: `color` at the centre fading to nothing at `radius`.
  static void Glow(ArtCanvas& canvas, float radius, engine::Color color);
};

}  // namespace game
