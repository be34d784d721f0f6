// One symbol a weapon: rotor, emitters, turret, lasers, missile, black hole, shuriken, frost,
// lightning, plasma orb.
#include "game/core/art/IconArt.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/ArtStyle.h"
#include "game/core/art/ArtSymbols.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Builds an icon from three layers: a coloured tile, a round light that fades out over it, and a
// symbol on top. The weapon type is clamped once and then picks both the colour and the symbol, so
// the colour table and the cases of the switch have to keep the same order. A symbol is a single
// Shape put together from overlapping parts, which lets it be handed to ArtStyle::Symbol in one
// call.
constexpr float kPi = std::numbers::pi_v<float>;

constexpr Color kTiles[IconArt::kWeapons] = {
    Rgb(70, 160, 255), Rgb(255, 120, 40), Rgb(80, 196, 90),   Rgb(255, 60, 96),  Rgb(255, 170, 30),
    Rgb(130, 60, 220), Rgb(0, 186, 186),  Rgb(100, 196, 255), Rgb(240, 196, 30), Rgb(226, 80, 200),
};

Vector2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

Shape Rotor() {
  Shape rotor = Shape::Circle({}, 0.14f);
  for (int i = 0; i < 3; ++i) {
    const float angle = kPi * 0.5f + 2.0f * kPi / 3.0f * static_cast<float>(i);
    // The blade turns about its own centre, so it stays 0.3 out while leaning 0.5 radians away
    // from the spoke.
    rotor = rotor.Union(Shape::Ellipse(Polar(0.3f, angle), {0.32f, 0.11f}).Rotated(angle + 0.5f, Polar(0.3f, angle)));
  }
  return rotor;
}

Shape Emitters() {
  Shape emitters = Shape::Star({}, 0.3f, 0.13f, 8);
  // The dots sit on the star's diagonals. Each begins at 0.42 - 0.12 = 0.3, just where the star's
  // point ends.
  for (int i = 0; i < 4; ++i)
    emitters = emitters.Union(Shape::Circle(Polar(0.42f, kPi * 0.25f + kPi * 0.5f * static_cast<float>(i)), 0.12f));
  return emitters;
}

Shape Turret() {
  return Shape::Circle({0.0f, -0.12f}, 0.3f)
      .Union(Shape::RoundedBox({0.0f, 0.24f}, {0.09f, 0.3f}, 0.04f))
      .Union(Shape::RoundedBox({0.0f, -0.4f}, {0.44f, 0.1f}, 0.05f));
}

Shape Lasers() {
  return Shape::Capsule({-0.2f, -0.5f}, {-0.2f, 0.56f}, 0.08f)
      .Union(Shape::Capsule({0.2f, -0.5f}, {0.2f, 0.56f}, 0.08f))
      .Union(Shape::RoundedBox({0.0f, -0.5f}, {0.4f, 0.12f}, 0.06f));
}

Shape Missile() {
  const Shape body = Shape::Polygon({{0.0f, 0.6f}, {0.14f, 0.36f}, {0.14f, -0.3f}, {-0.14f, -0.3f}, {-0.14f, 0.36f}});
  const Shape fins = Shape::Polygon({{-0.14f, -0.06f}, {-0.34f, -0.4f}, {0.34f, -0.4f}, {0.14f, -0.06f}});
  // Modelled nose up, then turned an eighth of a circle clockwise to fly to the upper right.
  return body.Union(fins).Rotated(-kPi * 0.25f);
}

Shape BlackHole() {
  Shape hole = Shape::Circle({}, 0.16f);
  for (int i = 0; i < 3; ++i) {
    const float from = 2.0f * kPi / 3.0f * static_cast<float>(i);
    // The outer arc starts 0.8 radians after the inner one, which makes each pair read as a spiral
    // arm. Inner arcs span 1.5 of the 2.09 radians between arms, so gaps remain.
    hole = hole.Union(Shape::Arc({}, 0.3f, from, from + 1.5f, 0.05f))
               .Union(Shape::Arc({}, 0.5f, from + 0.8f, from + 2.2f, 0.05f));
  }
  return hole;
}

Shape Shuriken() { return Shape::Star({}, 0.6f, 0.2f, 4).Rotated(kPi * 0.125f).Minus(Shape::Circle({}, 0.08f)); }

Shape PlasmaOrb() {
  return Shape::Circle({}, 0.26f).Union(Shape::Ellipse({}, {0.58f, 0.2f}).Outline(0.06f).Rotated(0.5f));
}

Shape SymbolOf(int type) {
  switch (type) {
    case 0:
      return Rotor();
    case 1:
      return Emitters();
    case 2:
      return Turret();
    case 3:
      return Lasers();
    case 4:
      return Missile();
    case 5:
      return BlackHole();
    case 6:
      return Shuriken();
    case 7:
      return ArtSymbols::Snowflake({}, 0.58f);
    case 8:
      return ArtSymbols::Bolt({}, 0.6f);
    // Weapon passes a clamped type, so from there this is type 9.
    default:
      return PlasmaOrb();
  }
}

}  // namespace

void IconArt::Weapon(ArtCanvas& canvas, int type) {
  const int kind = std::clamp(type, 0, kWeapons - 1);
  const Color tile = kTiles[kind];
  ArtStyle::Body(canvas, Shape::RoundedBox({}, {0.84f, 0.84f}, 0.28f), tile);
  // The outer colour is the tile's own at alpha 0, so the light thins out without shifting towards
  // another hue.
  canvas.Fill(Shape::Circle({}, 0.66f),
              Paint::Radial({}, 0.66f, WithAlpha(Lighter(tile, 0.5f), 0.6f), WithAlpha(tile, 0.0f)));
  ArtStyle::Symbol(canvas, SymbolOf(kind));
}

}  // namespace game
