// The ship and what it carries: hull, companion, saw gears, speed lines, shield and the alive marker.
#pragma once

#include "engine/render/Color.h"

namespace game {

class ArtCanvas;

class ShipArt {
 public:
  static constexpr engine::Color kBlueGear{0.16f, 0.55f, 1.0f, 1.0f};
  static constexpr engine::Color kRedGear{1.0f, 0.24f, 0.2f, 1.0f};
  static constexpr engine::Color kGoldGear{1.0f, 0.8f, 0.12f, 1.0f};
  static constexpr engine::Color kOrangeGear{1.0f, 0.52f, 0.08f, 1.0f};

  // An arrow-shaped craft, nose at the picture's top (up the screen).
  static void Ship(ArtCanvas& canvas);
  // A smaller craft of another hue.
  static void Companion(ArtCanvas& canvas);
  static void Gear(ArtCanvas& canvas, engine::Color color);
  // Thin arcs around the gear's rim.
  static void SpeedLines(ArtCanvas& canvas);
  // A see-through bubble.
  static void Shield(ArtCanvas& canvas);
  static void Marker(ArtCanvas& canvas);
};

}  // namespace game
