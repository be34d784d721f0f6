// Rims, light and shine shared by all drawings.
#include "game/core/art/ArtStyle.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"

namespace game {

using engine::Color;
using engine::Vector2;

// Drawings are built from stacked fills, darkest and widest first, so that the later ones leave
// just a rim showing. Body does this in one layered fill of a single outline, sizing its gradient
// and shine from the shape's bounds; Symbol adds a shadow beneath, and Glow is one radial fill.
void ArtStyle::Body(ArtCanvas& canvas, const Shape& shape, Color color, float inkWidth) {
  const ArtBounds& box = shape.Bounds();
  const float height = box.max.y - box.min.y;
  // The shine: a soft band over the upper part, kept inside the rim.
  const Shape upper =
      Shape::Ellipse({(box.min.x + box.max.x) * 0.5f, box.max.y}, {(box.max.x - box.min.x) * 0.45f, height * 0.42f});
  canvas.Fill(
      shape,
      {
          {inkWidth, Paint::Solid(Mix(Darker(color, 0.65f), kInk, 0.4f))},
          {0.0f, Paint::Linear({0.0f, box.max.y}, {0.0f, box.min.y}, Lighter(color, 0.3f), Darker(color, 0.3f))},
          {-inkWidth * 0.6f,
           Paint::Linear({0.0f, box.max.y}, {0.0f, box.max.y - height * 0.42f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.0f}),
           &upper},
      });
}

void ArtStyle::Symbol(ArtCanvas& canvas, const Shape& shape, Color color) {
  // Drawn first and shifted right and down, so the symbol hides all but the shadow's lower right
  // edge.
  canvas.Fill(shape.Moved({0.025f, -0.04f}).Grown(0.03f), WithAlpha(kInk, 0.45f));
  canvas.Fill(shape, {{0.035f, Paint::Solid(Mix(Darker(color, 0.7f), kInk, 0.5f))}, {0.0f, Paint::Solid(color)}});
}

void ArtStyle::Glow(ArtCanvas& canvas, float radius, Color color) {
  // The colour reaches zero alpha at the circle's own edge, so no outline shows.
  canvas.Fill(Shape::Circle({}, radius), Paint::Radial({}, radius, color, WithAlpha(color, 0.0f)));
}

}  // namespace game
