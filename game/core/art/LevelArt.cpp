// Level pieces in steel and neon over the dark field.
#include "game/core/art/LevelArt.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/ArtStyle.h"
#include "game/core/art/ArtSymbols.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Paints the level's sprites, one method a picture, in a square that runs from -1 to 1 with y
// pointing up. Later fills cover earlier ones, so the order of the calls inside a method is the
// order of the layers. Floor and the plates under Border and Wall fill the square right to its
// edges, so that neighbours join without gaps, while pieces such as the saw blade or the bounce
// pad keep a margin. The methods hold no state of their own.
constexpr float kPi = std::numbers::pi_v<float>;

// A plate filling the picture: a top-lit gradient, a light upper edge and a dark lower edge.
void Plate(ArtCanvas& canvas, Color light, Color dark) {
  // A corner radius of 0 keeps the corners opaque; rounded ones would show holes where plates
  // meet.
  const Shape whole = Shape::RoundedBox({}, {1.0f, 1.0f}, 0.0f);
  // This gradient and the two edge strips change with y alone, so stretching the plate sideways
  // does not distort it.
  canvas.Fill(whole, Paint::Linear({0.0f, 1.0f}, {0.0f, -1.0f}, light, dark));
  canvas.Fill(Shape::RoundedBox({0.0f, 0.9f}, {1.0f, 0.1f}, 0.0f), WithAlpha(Lighter(light, 0.5f), 0.7f));
  canvas.Fill(Shape::RoundedBox({0.0f, -0.9f}, {1.0f, 0.1f}, 0.0f), WithAlpha(Darker(dark, 0.5f), 0.8f));
}

}  // namespace

void LevelArt::Floor(ArtCanvas& canvas) {
  // Stays visible between the tiles as the dark joints.
  canvas.Fill(Shape::RoundedBox({}, {1.0f, 1.0f}, 0.0f), Rgb(16, 19, 34));
  // An even count keeps the checker going across neighbouring sprites: column 3 and the next
  // sprite's column 0 differ in shade. With an odd count two equal shades would touch.
  constexpr int kTiles = 4;
  constexpr float kCell = 2.0f / kTiles;
  for (int row = 0; row < kTiles; ++row) {
    for (int column = 0; column < kTiles; ++column) {
      // Tile centres, with row 0 at the top: cells are 0.5 wide, so the first tile is centred at
      // (-0.75, 0.75).
      const Vector2 at{-1.0f + kCell * (static_cast<float>(column) + 0.5f),
                       1.0f - kCell * (static_cast<float>(row) + 0.5f)};
      // A half side of 0.23 in a cell of 0.5 leaves 0.02 free on each side. Joints are 0.04 wide,
      // and two floor sprites side by side form the same joint between them.
      const Shape tile = Shape::RoundedBox(at, {kCell * 0.46f, kCell * 0.46f}, 0.05f);
      // Every other tile a shade lighter, like a worn checker.
      const Color face = (row + column) % 2 == 0 ? Rgb(34, 40, 66) : Rgb(29, 34, 58);
      canvas.Fill(tile, Paint::Linear(at + Vector2{0.0f, kCell * 0.46f}, at - Vector2{0.0f, kCell * 0.46f},
                                      Lighter(face, 0.08f), face));
      canvas.Fill(tile.Outline(0.012f), Rgb(58, 70, 110, 0.7f));
    }
  }
}

void LevelArt::Border(ArtCanvas& canvas) {
  Plate(canvas, Rgb(196, 208, 226), Rgb(84, 96, 120));
  // The strip runs the full width, so bars laid end to end show one unbroken line.
  canvas.Fill(Shape::RoundedBox({}, {1.0f, 0.05f}, 0.0f), Rgb(0, 200, 255, 0.85f));
}

void LevelArt::Wall(ArtCanvas& canvas) {
  Plate(canvas, Rgb(112, 122, 146), Rgb(48, 54, 72));
  canvas.Fill(Shape::RoundedBox({}, {0.78f, 0.6f}, 0.1f).Outline(0.05f), Rgb(30, 34, 48, 0.8f));
}

void LevelArt::Door(ArtCanvas& canvas) {
  const Color steel = Rgb(150, 162, 186);
  ArtStyle::Body(canvas, Shape::RoundedBox({}, {0.9f, 0.9f}, 0.12f), steel);
  for (const float side : {-1.0f, 1.0f}) {
    // The leaves' inner edges lie at 0.36 - 0.33 = 0.03 from the middle, which leaves a slit of
    // 0.06 between them.
    const Vector2 at{side * 0.36f, -0.02f};
    const Shape leaf = Shape::RoundedBox(at, {0.33f, 0.72f}, 0.04f);
    canvas.Fill(leaf,
                Paint::Linear(at + Vector2{0.0f, 0.72f}, at - Vector2{0.0f, 0.72f}, Rgb(44, 80, 110), Rgb(22, 36, 58)));
    // The line straddles the leaf's edge, 0.015 to each side, and narrows the slit to 0.03.
    canvas.Fill(leaf.Outline(0.03f), ArtStyle::kInk);
  }
  // Arrows up the middle say the way out.
  for (const float y : {-0.4f, 0.0f, 0.4f}) canvas.Fill(ArtSymbols::Chevron({0.0f, y}, 0.2f), Rgb(80, 255, 160));
  // The lamps reach down to 0.72, just above the leaves, whose tops are at 0.7.
  for (const float x : {-0.72f, 0.72f}) canvas.Fill(Shape::Circle({x, 0.78f}, 0.06f), Rgb(255, 70, 60));
}

void LevelArt::DoorGlow(ArtCanvas& canvas) { ArtStyle::Glow(canvas, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}); }

void LevelArt::Spawn(ArtCanvas& canvas) {
  const Color ring = Rgb(150, 220, 255);
  ArtStyle::Glow(canvas, 0.7f, WithAlpha(ring, 0.18f));
  canvas.Fill(Shape::Circle({}, 0.82f).Outline(0.05f), WithAlpha(ring, 0.5f));
  for (int i = 0; i < 12; ++i) {
    const float from = kPi / 6.0f * static_cast<float>(i);
    // Dashes of 0.3 radians start every 0.52, so about 0.22 stays open between them, less the
    // round ends.
    canvas.Fill(Shape::Arc({}, 0.58f, from, from + 0.3f, 0.025f), WithAlpha(ring, 0.35f));
  }
}

void LevelArt::Line(ArtCanvas& canvas) {
  // Transparent white, not transparent black: the blend towards `bright` then changes alpha alone
  // and stays white.
  const Color clear{1.0f, 1.0f, 1.0f, 0.0f};
  const Color bright{1.0f, 1.0f, 1.0f, 0.85f};
  // Two mirrored halves meet at y = 0 with the same colour, and the solid strip drawn last covers
  // the seam. Beyond 0.5 up or down nothing is filled.
  canvas.Fill(Shape::RoundedBox({0.0f, 0.25f}, {1.0f, 0.25f}, 0.0f),
              Paint::Linear({0.0f, 0.5f}, {0.0f, 0.0f}, clear, bright));
  canvas.Fill(Shape::RoundedBox({0.0f, -0.25f}, {1.0f, 0.25f}, 0.0f),
              Paint::Linear({0.0f, -0.5f}, {0.0f, 0.0f}, clear, bright));
  canvas.Fill(Shape::RoundedBox({}, {1.0f, 0.08f}, 0.0f), {1.0f, 1.0f, 1.0f, 1.0f});
}

void LevelArt::Chip(ArtCanvas& canvas) {
  const Color chip = Rgb(120, 170, 255, 0.75f);
  canvas.Fill(Shape::Regular({}, 0.86f, 4), chip);
  // Exactly the upper right quarter of the diamond, whose corners lie on the axes at 0.86; the two
  // sizes must change together.
  canvas.Fill(Shape::Polygon({{0.0f, 0.86f}, {0.86f, 0.0f}, {0.0f, 0.0f}}), Rgb(200, 225, 255, 0.6f));
}

// The specks stand on a fixed scatter (golden-angle steps), so the picture is the same every run; none
// lies on the top or bottom edge, where two sprites meet.
void LevelArt::Dust(ArtCanvas& canvas) {
  // Two soft clouds under the specks, away from the edges where two sprites meet.
  canvas.Fill(Shape::Ellipse({-0.35f, 0.3f}, {0.5f, 0.32f}),
              Paint::Radial({-0.35f, 0.3f}, 0.5f, Rgb(70, 90, 170, 0.16f), Rgb(70, 90, 170, 0.0f)));
  canvas.Fill(Shape::Ellipse({0.4f, -0.35f}, {0.45f, 0.3f}),
              Paint::Radial({0.4f, -0.35f}, 0.45f, Rgb(110, 70, 170, 0.14f), Rgb(110, 70, 170, 0.0f)));
  constexpr int kSpecks = 46;
  for (int i = 0; i < kSpecks; ++i) {
    // Keeping the fraction of a steady irrational-like step spreads the values evenly: u runs
    // 0.13, 0.75, 0.37 and so on. v needs a different step, or the specks would line up in slanted
    // rows.
    const float u = std::fmod(0.6180339f * static_cast<float>(i) + 0.13f, 1.0f);
    const float v = std::fmod(0.7548776f * static_cast<float>(i) + 0.41f, 1.0f);
    // Maps 0..1 to -0.94..0.94 across and -0.9..0.9 up, which leaves room for the largest radius
    // of 0.022 inside the picture.
    const Vector2 at{-0.94f + 1.88f * u, -0.9f + 1.8f * v};
    // Size repeats every 7 specks and colour every 3, so a speck is both large and bright just at
    // 0, 21 and 42.
    const float size = i % 7 == 0 ? 0.022f : 0.011f;
    const Color speck = i % 3 == 0 ? Rgb(150, 190, 255, 0.55f) : Rgb(110, 130, 200, 0.4f);
    canvas.Fill(Shape::Circle(at, size), speck);
  }
}

// Slanted teeth, so the blade reads as spinning one way.
void LevelArt::SawBlade(ArtCanvas& canvas) {
  const Shape slots =
      Shape::Capsule({-0.4f, 0.0f}, {-0.22f, 0.0f}, 0.06f).Union(Shape::Capsule({0.22f, 0.0f}, {0.4f, 0.0f}, 0.06f));
  // The notch comes 0.8 of the way to the next tip, giving a long back and a steep front. The 18
  // teeth look alike after each 20 degrees, but the two slots repeat only after half a turn, so
  // they make the spin visible.
  ArtStyle::Body(canvas, Shape::Saw({}, 0.94f, 0.74f, 18, 0.8f).Minus(slots), Rgb(206, 212, 224), 0.05f);
  canvas.Fill(Shape::Circle({}, 0.62f).Outline(0.03f), Rgb(90, 96, 112, 0.8f));
  ArtStyle::Body(canvas, Shape::Circle({}, 0.16f), Rgb(230, 40, 40), 0.04f);
}

void LevelArt::FirePillar(ArtCanvas& canvas) {
  ArtStyle::Glow(canvas, 1.0f, Rgb(255, 90, 20, 0.6f));
  // Growing by 0.04 takes the tips from 0.9 to 0.94, the radius at which the gradient ends.
  canvas.Fill(Shape::Star({}, 0.9f, 0.6f, 9).Grown(0.04f),
              Paint::Radial({}, 0.94f, Rgb(255, 140, 30), Rgb(220, 40, 20)));
  // Seven points turned by 0.3 over nine keep the inner flames from lining up with the outer ones.
  canvas.Fill(Shape::Star({}, 0.66f, 0.42f, 7).Rotated(0.3f).Grown(0.04f),
              Paint::Radial({}, 0.7f, Rgb(255, 230, 90), Rgb(255, 130, 30)));
  ArtStyle::Glow(canvas, 0.42f, Rgb(255, 255, 220));
}

void LevelArt::BounceWall(ArtCanvas& canvas) {
  const Color cushion = Rgb(255, 70, 170);
  const Shape pad = Shape::RoundedBox({}, {0.88f, 0.88f}, 0.32f);
  ArtStyle::Body(canvas, pad, cushion);
  std::vector<Vector2> zigzag;
  // Seven points from x = -0.6 to 0.6, starting and ending low.
  for (int i = 0; i <= 6; ++i) zigzag.push_back({-0.6f + 0.2f * static_cast<float>(i), i % 2 == 0 ? -0.22f : 0.22f});
  // Six strokes join neighbouring points; their round ends share a point, which closes the bends.
  for (std::size_t i = 1; i < zigzag.size(); ++i) {
    ArtStyle::Symbol(canvas, Shape::Capsule(zigzag[i - 1], zigzag[i], 0.06f));
  }
}

void LevelArt::Quicksand(ArtCanvas& canvas) {
  const Color sand = Rgb(226, 186, 112);
  // Fades to alpha 0 at its rim, so the pit blends into the floor around the solid disc drawn
  // next.
  canvas.Fill(Shape::Circle({}, 0.96f), Paint::Radial({}, 0.96f, Darker(sand, 0.25f), WithAlpha(sand, 0.0f)));
  canvas.Fill(Shape::Circle({}, 0.8f), Paint::Radial({}, 0.8f, Darker(sand, 0.35f), sand));
  // Arms that wind inwards.
  for (int arm = 0; arm < 3; ++arm) {
    for (int step = 0; step < 3; ++step) {
      const float radius = 0.26f + 0.18f * static_cast<float>(step);
      // Each ring outwards starts 0.9 radians later and spans 1.4, so it overlaps the one before
      // by 0.5 and the three pieces read as one arm.
      const float from = 2.0f * kPi / 3.0f * static_cast<float>(arm) + 0.9f * static_cast<float>(step);
      canvas.Fill(Shape::Arc({}, radius, from, from + 1.4f, 0.035f), Rgb(140, 92, 44, 0.75f));
    }
  }
  canvas.Fill(Shape::Circle({}, 0.1f), Rgb(110, 70, 32));
}

}  // namespace game
