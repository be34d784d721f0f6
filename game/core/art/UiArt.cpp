// Screen pictures in the game's style: the same rims and shine as the world's pieces.
#include "game/core/art/UiArt.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/ArtStyle.h"
#include "game/core/art/ArtSymbols.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"
#include "game/core/art/ShipArt.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Builds each screen picture from simple shapes and lays them on the given canvas from back to
// front, so the order of the calls decides what stays visible. Small round buttons only make a
// symbol and hand it to RoundButton, while the wheel and its highlight share Sector so that their
// edges agree. Nothing is kept between calls, and the pictures can be drawn in any order.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kRed = Rgb(236, 50, 56);

// Angles run counter-clockwise from the right, and y points up, so a quarter of a full turn (pi /
// 2) is the top.
Vector2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

// The sector of the wheel centred at `angle` (radians), a quarter turn wide.
Shape Sector(float radius, float angle) {
  // The wedge's outer corners lie at 1.5 radii so that its straight sides stay clear of the
  // circle, which alone forms the curved edge. With the middle corner those sides come no nearer
  // than about 1.39 radii; without it they would come to 1.06.
  const Shape wedge = Shape::Polygon({{0.0f, 0.0f},
                                      Polar(radius * 1.5f, angle - kPi * 0.25f),
                                      Polar(radius * 1.5f, angle),
                                      Polar(radius * 1.5f, angle + kPi * 0.25f)});
  return Shape::Circle({}, radius).Intersect(wedge);
}

// A round badge holding a white symbol: the small screen buttons.
void RoundButton(ArtCanvas& canvas, Color color, const Shape& symbol) {
  // The symbol goes on top, so it must be centred on the origin and fit well inside radius 0.84.
  ArtStyle::Body(canvas, Shape::Circle({}, 0.84f), color);
  ArtStyle::Symbol(canvas, symbol);
}

}  // namespace

void UiArt::Panel(ArtCanvas& canvas) {
  const Shape panel = Shape::RoundedBox({}, {0.94f, 0.94f}, 0.4f);
  // Drawn first and 0.04 larger, so only a thin border is left showing once the panel covers it.
  canvas.Fill(panel.Grown(0.04f), Rgb(96, 130, 210));
  canvas.Fill(panel, Paint::Linear({0.0f, 1.0f}, {0.0f, -1.0f}, Rgb(40, 48, 84), Rgb(24, 28, 52)));
  canvas.Fill(panel.Grown(-0.1f).Outline(0.03f), Rgb(80, 100, 170, 0.5f));
}

void UiArt::Button(ArtCanvas& canvas, Color color) {
  // The nine-slice border of 40 of 128 pixels is 0.625 picture units. The box ends at y -0.8, so
  // its bottom corners take 0.2 + 0.4 = 0.6 of that; a corner radius above 0.425 would run into
  // the stretched part.
  ArtStyle::Body(canvas, Shape::RoundedBox({0.0f, 0.04f}, {0.88f, 0.84f}, 0.4f), color, 0.08f);
}

void UiArt::Close(ArtCanvas& canvas) { RoundButton(canvas, kRed, ArtSymbols::Cross({}, 0.48f)); }

void UiArt::Star(ArtCanvas& canvas) {
  // With one tip straight up the star reaches 0.86 above its centre but only about 0.70 below, so
  // lowering it by 0.04 evens the space to 0.82 and 0.74.
  ArtStyle::Body(canvas, Shape::Star({0.0f, -0.04f}, 0.86f, 0.42f, 5).Grown(-0.02f), kYellow);
}

void UiArt::Lock(ArtCanvas& canvas) {
  const Color metal = Rgb(250, 200, 60);
  ArtStyle::Body(canvas, Shape::Arc({0.0f, 0.2f}, 0.36f, 0.0f, kPi, 0.1f), Rgb(190, 200, 220));
  // The case comes after the shackle and, with its top at y 0.18, hides the shackle's round ends.
  ArtStyle::Body(canvas, Shape::RoundedBox({0.0f, -0.3f}, {0.62f, 0.48f}, 0.14f), metal);
  canvas.Fill(Shape::Circle({0.0f, -0.22f}, 0.12f).Union(Shape::RoundedBox({0.0f, -0.42f}, {0.05f, 0.16f}, 0.03f)),
              ArtStyle::kInk);
}

void UiArt::NewMark(ArtCanvas& canvas) { ArtStyle::Body(canvas, Shape::Star({}, 0.88f, 0.7f, 14), kRed, 0.06f); }

void UiArt::RedPoint(ArtCanvas& canvas) {
  canvas.Fill(Shape::Circle({}, 0.9f), {1.0f, 1.0f, 1.0f, 1.0f});
  ArtStyle::Body(canvas, Shape::Circle({}, 0.66f), kRed, 0.04f);
}

void UiArt::BarBack(ArtCanvas& canvas) {
  const Shape bar = Shape::RoundedBox({}, {0.94f, 0.94f}, 0.5f);
  canvas.Fill(bar.Grown(0.04f), Rgb(96, 130, 210));
  canvas.Fill(bar, Rgb(14, 16, 30));
}

void UiArt::BarFill(ArtCanvas& canvas) {
  // Slightly smaller than BarBack's trough (0.9 against 0.94), so at equal size a dark margin
  // remains around the fill.
  ArtStyle::Body(canvas, Shape::RoundedBox({}, {0.9f, 0.9f}, 0.5f), kGreen, 0.06f);
}

void UiArt::Boss(ArtCanvas& canvas) {
  const Shape shield = Shape::Polygon({{-0.8f, 0.76f}, {0.8f, 0.76f}, {0.76f, -0.1f}, {0.0f, -0.9f}, {-0.76f, -0.1f}});
  ArtStyle::Body(canvas, shield.Grown(0.02f), Rgb(150, 30, 60));
  const Shape skull =
      Shape::Circle({0.0f, 0.16f}, 0.38f).Union(Shape::RoundedBox({0.0f, -0.26f}, {0.22f, 0.16f}, 0.05f));
  const Shape eyes = Shape::Circle({-0.15f, 0.14f}, 0.1f).Union(Shape::Circle({0.15f, 0.14f}, 0.1f));
  // The eyes are cut out, not painted, so the shield's colour shows through them.
  ArtStyle::Symbol(canvas, skull.Minus(eyes));
}

void UiArt::Diamond(ArtCanvas& canvas) {
  const Color gem = Rgb(60, 180, 255);
  // The two facets below reuse these corners and the line at y 0.16; move a point here and they
  // must follow.
  const Shape stone = Shape::Polygon({{-0.5f, 0.6f}, {0.5f, 0.6f}, {0.88f, 0.16f}, {0.0f, -0.84f}, {-0.88f, 0.16f}});
  ArtStyle::Body(canvas, stone, gem);
  canvas.Fill(Shape::Polygon({{-0.5f, 0.6f}, {0.5f, 0.6f}, {0.3f, 0.16f}, {-0.3f, 0.16f}}),
              WithAlpha(Lighter(gem, 0.5f), 0.8f));
  canvas.Fill(Shape::Polygon({{-0.3f, 0.16f}, {0.3f, 0.16f}, {0.0f, -0.84f}}), WithAlpha(Lighter(gem, 0.25f), 0.7f));
}

void UiArt::Ticket(ArtCanvas& canvas) {
  const Color paper = Rgb(255, 140, 50);
  const Shape notches = Shape::Circle({-0.9f, 0.0f}, 0.18f).Union(Shape::Circle({0.9f, 0.0f}, 0.18f));
  // The box and its notches turn by the same angle about the origin, which keeps the notches in
  // the middle of the short sides. Each circle, centred at 0.9 with radius 0.18, bites 0.14 into
  // the edge at 0.86.
  const Shape ticket = Shape::RoundedBox({}, {0.86f, 0.54f}, 0.1f).Rotated(-0.2f).Minus(notches.Rotated(-0.2f));
  ArtStyle::Body(canvas, ticket, paper);
  ArtStyle::Symbol(canvas, ArtSymbols::Star({}, 0.3f));
}

void UiArt::LotteryWheel(ArtCanvas& canvas) {
  const Color faces[] = {Rgb(255, 200, 50), Rgb(255, 90, 90), Rgb(90, 170, 255), Rgb(120, 220, 110)};
  ArtStyle::Body(canvas, Shape::Circle({}, 0.93f), Rgb(120, 60, 200), 0.05f);
  for (int i = 0; i < 4; ++i) {
    // Steps clockwise from the top: i = 0 gives pi / 2 (top), 1 gives 0 (right), 2 the bottom and
    // 3 the left. The order of `faces` therefore fixes which colour sits where.
    const float angle = kPi * 0.5f - kPi * 0.5f * static_cast<float>(i);
    canvas.Fill(Sector(0.8f, angle), Paint::Radial({}, 0.8f, Lighter(faces[i], 0.4f), faces[i]));
  }
  // A separate loop, because a sector filled after its divider would cover half of that line. The
  // dividers lie on the diagonals, 45 degrees off the sector centres.
  for (int i = 0; i < 4; ++i) {
    const float edge = kPi * 0.25f + kPi * 0.5f * static_cast<float>(i);
    canvas.Fill(Shape::Capsule({}, Polar(0.8f, edge), 0.02f), ArtStyle::kInk);
  }
  // Sixteen dots, 22.5 degrees apart, cover radii 0.84 to 0.90 and so fit in the rim between the
  // sectors (0.8) and the wheel's edge (0.93).
  for (int i = 0; i < 16; ++i)
    canvas.Fill(Shape::Circle(Polar(0.87f, kPi / 8.0f * static_cast<float>(i)), 0.03f), Rgb(255, 240, 170));
  ArtStyle::Body(canvas, Shape::Circle({}, 0.14f), Rgb(255, 220, 90), 0.04f);
}

void UiArt::LotteryPointer(ArtCanvas& canvas) {
  const Shape needle = Shape::Polygon({{0.0f, 0.92f}, {0.16f, 0.0f}, {0.0f, -0.2f}, {-0.16f, 0.0f}});
  ArtStyle::Body(canvas, needle, kRed, 0.05f);
  // The hub hides the needle's short tail and its widest part, leaving only the end that points
  // up. Both are centred on the origin, so turning the picture about its middle keeps the hub in
  // place.
  ArtStyle::Body(canvas, Shape::Circle({}, 0.2f), Rgb(255, 220, 90), 0.05f);
}

void UiArt::LotterySelected(ArtCanvas& canvas) {
  const Color light = Rgb(255, 250, 200);
  // A little larger than the wheel's 0.8 sectors so that it covers one fully; its outline reaches
  // 0.84, where the rim dots begin.
  canvas.Fill(Sector(0.82f, kPi * 0.5f), Paint::Radial({}, 0.82f, WithAlpha(light, 0.15f), WithAlpha(light, 0.6f)));
  canvas.Fill(Sector(0.82f, kPi * 0.5f).Outline(0.04f), light);
}

void UiArt::Exchange(ArtCanvas& canvas) {
  const Color gold = Rgb(255, 198, 36);
  ArtStyle::Body(canvas, Shape::Circle({0.16f, -0.12f}, 0.66f), gold);
  canvas.Fill(Shape::Circle({0.16f, -0.12f}, 0.48f).Outline(0.05f), Darker(gold, 0.3f));
  canvas.Fill(ArtSymbols::Star({0.16f, -0.14f}, 0.32f), Lighter(gold, 0.45f));
  // The arc shares the coin's centre, and its inner side at 0.75 leaves a gap of 0.09 around the
  // coin. The head sits where the arc ends, near (-0.65, 0.01), so changing the end angle means
  // moving the head too.
  const Shape arrow = Shape::Arc({0.16f, -0.12f}, 0.82f, 0.55f * kPi, 0.95f * kPi, 0.07f)
                          .Union(ArtSymbols::Pointer({-0.66f, -0.02f}, 0.22f, -0.5f * kPi));
  ArtStyle::Body(canvas, arrow, Rgb(170, 110, 255), 0.04f);
}

void UiArt::Logo(ArtCanvas& canvas) {
  ArtStyle::Glow(canvas, 1.0f, WithAlpha(ShipArt::kBlueGear, 0.5f));
  ShipArt::Gear(canvas, ShipArt::kBlueGear);
  // The corner at y -0.2 lies above the two beside it at -0.34, which notches the arrow's tail.
  ArtStyle::Body(canvas, Shape::Polygon({{0.0f, 0.5f}, {0.3f, -0.34f}, {0.0f, -0.2f}, {-0.3f, -0.34f}}),
                 Rgb(230, 240, 255), 0.05f);
}

void UiArt::Settings(ArtCanvas& canvas) { RoundButton(canvas, kBlue, ArtSymbols::Cog({}, 0.5f)); }

void UiArt::Video(ArtCanvas& canvas) {
  ArtStyle::Body(canvas, Shape::RoundedBox({}, {0.84f, 0.6f}, 0.2f), Rgb(255, 120, 40));
  ArtStyle::Symbol(canvas, ArtSymbols::Pointer({0.06f, 0.0f}, 0.36f, 0.0f));
}

void UiArt::Home(ArtCanvas& canvas) {
  const Shape house = Shape::Polygon(
      {{0.0f, 0.56f}, {0.56f, 0.04f}, {0.4f, 0.04f}, {0.4f, -0.48f}, {-0.4f, -0.48f}, {-0.4f, 0.04f}, {-0.56f, 0.04f}});
  // The door's lower edge is at -0.28 - 0.2 = -0.48, the floor line, so the cut opens through the
  // bottom of the house.
  RoundButton(canvas, kGreen, house.Minus(Shape::RoundedBox({0.0f, -0.28f}, {0.1f, 0.2f}, 0.03f)));
}

// Three nodes joined by two links: the usual sign for sharing.
void UiArt::Share(ArtCanvas& canvas) {
  const engine::Vector2 from{-0.3f, 0.0f}, up{0.3f, 0.32f}, down{0.3f, -0.32f};
  // The links run to the node centres, so the larger circles swallow their round ends.
  const Shape links = Shape::Capsule(from, up, 0.05f).Union(Shape::Capsule(from, down, 0.05f));
  const Shape nodes = Shape::Circle(from, 0.15f).Union(Shape::Circle(up, 0.15f)).Union(Shape::Circle(down, 0.15f));
  RoundButton(canvas, kGreen, links.Union(nodes));
}

void UiArt::Sound(ArtCanvas& canvas) {
  const Shape speaker = Shape::Polygon(
      {{-0.5f, 0.16f}, {-0.26f, 0.16f}, {0.04f, 0.44f}, {0.04f, -0.44f}, {-0.26f, -0.16f}, {-0.5f, -0.16f}});
  // Both waves are centred on the speaker's mouth at x 0.04, which keeps them parallel with a gap
  // of 0.08.
  const Shape waves =
      Shape::Arc({0.04f, 0.0f}, 0.26f, -0.8f, 0.8f, 0.05f).Union(Shape::Arc({0.04f, 0.0f}, 0.44f, -0.8f, 0.8f, 0.05f));
  RoundButton(canvas, kBlue, speaker.Union(waves));
}

void UiArt::Music(ArtCanvas& canvas) {
  // Only the note head is tilted: it turns before the unions, and about its own centre, since the
  // default pivot at the origin would also shift it away from the stem.
  const Shape note = Shape::Ellipse({-0.16f, -0.34f}, {0.18f, 0.13f})
                         .Rotated(0.4f, {-0.16f, -0.34f})
                         .Union(Shape::RoundedBox({0.0f, 0.06f}, {0.05f, 0.42f}, 0.02f))
                         .Union(Shape::Polygon({{0.0f, 0.48f}, {0.34f, 0.3f}, {0.34f, 0.14f}, {0.0f, 0.3f}}));
  RoundButton(canvas, Rgb(160, 80, 240), note);
}

void UiArt::Vibrate(ArtCanvas& canvas) {
  const Shape phone =
      Shape::RoundedBox({}, {0.2f, 0.36f}, 0.07f).Minus(Shape::RoundedBox({0.0f, 0.02f}, {0.13f, 0.26f}, 0.03f));
  Shape symbol = phone;
  // The marks face right (0) and left (pi); the left arcs end past pi, so their angles must not be
  // wrapped.
  for (const float middle : {0.0f, kPi}) {
    for (const float radius : {0.3f, 0.44f})
      symbol = symbol.Union(Shape::Arc({}, radius, middle - 0.55f, middle + 0.55f, 0.04f));
  }
  RoundButton(canvas, Rgb(255, 140, 50), symbol);
}

void UiArt::Hand(ArtCanvas& canvas) {
  const Color skin = Rgb(255, 214, 170);
  // The finger, not the wider palm, is centred on x 0, which puts the fingertip at the bottom
  // middle, at y -0.78 - 0.13 = -0.91.
  const Shape finger = Shape::Capsule({0.0f, -0.78f}, {0.0f, 0.0f}, 0.13f);
  const Shape palm = Shape::RoundedBox({0.08f, 0.34f}, {0.36f, 0.34f}, 0.16f);
  Shape knuckles = Shape::Capsule({0.18f, 0.06f}, {0.18f, 0.3f}, 0.11f);
  knuckles = knuckles.Union(Shape::Capsule({0.38f, 0.12f}, {0.38f, 0.32f}, 0.1f));
  const Shape thumb = Shape::Capsule({-0.26f, 0.16f}, {-0.14f, 0.46f}, 0.11f);
  const Shape cuff = Shape::RoundedBox({0.08f, 0.8f}, {0.38f, 0.12f}, 0.05f);
  // Joined into one shape before painting so that the hand gets a single outline, with no edges
  // where the parts overlap.
  ArtStyle::Body(canvas, finger.Union(palm).Union(knuckles).Union(thumb), skin, 0.05f);
  ArtStyle::Body(canvas, cuff, UiArt::kBlue, 0.05f);
}

}  // namespace game
