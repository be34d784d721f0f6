// The program's icon, drawn from the ship's own pictures.
#include "game/core/art/AppIconArt.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/ArtStyle.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"
#include "game/core/art/ShipArt.h"

namespace game {

// Paints from back to front, since each fill covers what lies beneath: a rounded tile shading from
// dark blue at the top to ink at the bottom, then the gear, then the ship.
void AppIconArt::Icon(ArtCanvas& canvas) {
  const engine::Color top{0.12f, 0.16f, 0.3f, 1.0f};
  canvas.Fill(Shape::RoundedBox({0.0f, 0.0f}, {0.94f, 0.94f}, 0.3f),
              Paint::Linear({0.0f, 1.0f}, {0.0f, -1.0f}, top, ArtStyle::kInk));
  ShipArt::Gear(canvas, ShipArt::kBlueGear);
  ShipArt::Ship(canvas);
}

}  // namespace game
