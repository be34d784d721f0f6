// Hulls from one outline at two sizes; gears from one gear in four colours.
#include "game/core/art/ShipArt.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/ArtStyle.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Paints each picture as a stack of filled shapes on the canvas it is given, later fills going
// over earlier ones, and keeps no state between calls. Both craft go through Craft, which scales
// one set of outlines and colours them from a Livery, so moving an outline point changes both.
constexpr float kPi = std::numbers::pi_v<float>;

// Filled by position in Ship and Companion, so reordering these fields would silently swap
// colours.
struct Livery {
  Color hull;
  Color wing;
  Color glass;
  Color flame;
};

// The right half of the hull, nose to tail; the left half mirrors it.
constexpr Vector2 kHullRight[] = {{0.0f, 0.94f},   {0.15f, 0.55f}, {0.24f, 0.1f},  {0.84f, -0.42f},
                                  {0.84f, -0.64f}, {0.3f, -0.5f},  {0.22f, -0.74f}};
// Stays inside the hull outline, 0.06 short of its side at x 0.84, so a strip of hull colour shows
// around the wing.
constexpr Vector2 kWingRight[] = {{0.3f, -0.02f}, {0.78f, -0.44f}, {0.78f, -0.56f}, {0.34f, -0.38f}};

// Goes down the right side and back up the left, giving Polygon its corners in order: the 7 hull
// points become 13.
std::vector<Vector2> Mirrored(const Vector2* right, int count, float scale, Vector2 at) {
  std::vector<Vector2> points;
  for (int i = 0; i < count; ++i) points.push_back(at + right[i] * scale);
  for (int i = count - 1; i >= 0; --i) {
    // A point on the axis is its own mirror image; adding it twice would make an edge of no
    // length.
    if (right[i].x == 0.0f) continue;
    points.push_back(at + Vector2{-right[i].x, right[i].y} * scale);
  }
  return points;
}

Shape Half(const Vector2 (&right)[4], float scale, Vector2 at, bool left) {
  std::vector<Vector2> points;
  // The flip comes before the shift by `at`, so both wings mirror about the hull's axis. The left
  // one winds the other way, which Polygon accepts.
  for (const Vector2 p : right) points.push_back(at + Vector2{left ? -p.x : p.x, p.y} * scale);
  return Shape::Polygon(std::move(points));
}

void Craft(ArtCanvas& canvas, float scale, const Livery& livery) {
  const Vector2 at{0.0f, -0.02f};
  const Vector2 exhaust = at + Vector2{0.0f, -0.74f} * scale;
  // The flame goes down first so that the hull covers its upper part.
  canvas.Fill(Shape::Ellipse(exhaust, Vector2{0.26f, 0.22f} * scale),
              Paint::Radial(exhaust, 0.26f * scale, livery.flame, WithAlpha(livery.flame, 0.0f)));
  const Shape hull = Shape::Polygon(Mirrored(kHullRight, static_cast<int>(std::size(kHullRight)), scale, at));
  ArtStyle::Body(canvas, hull, livery.hull);
  for (const bool left : {false, true}) canvas.Fill(Half(kWingRight, scale, at, left), livery.wing);
  // A spine down the middle, then the canopy.
  canvas.Fill(Shape::Capsule(at + Vector2{0.0f, 0.5f} * scale, at + Vector2{0.0f, -0.55f} * scale, 0.05f * scale),
              WithAlpha(Darker(livery.hull, 0.35f), 0.6f));
  ArtStyle::Body(canvas, Shape::Ellipse(at + Vector2{0.0f, 0.26f} * scale, Vector2{0.1f, 0.22f} * scale), livery.glass,
                 0.04f);
}

}  // namespace

void ShipArt::Ship(ArtCanvas& canvas) {
  Craft(canvas, 1.0f, {Rgb(222, 234, 255), Rgb(0, 196, 255), Rgb(40, 90, 200), Rgb(255, 170, 60)});
}

void ShipArt::Companion(ArtCanvas& canvas) {
  Craft(canvas, 0.8f, {Rgb(255, 214, 150), Rgb(255, 70, 170), Rgb(150, 40, 130), Rgb(120, 220, 255)});
}

void ShipArt::Gear(ArtCanvas& canvas, Color color) {
  Shape blade = Shape::Gear({}, 0.95f, 0.78f, 14, 0.4f, 0.72f).Minus(Shape::Circle({}, 0.13f));
  for (int i = 0; i < 6; ++i) {
    const float angle = kPi / 3.0f * static_cast<float>(i);
    blade = blade.Minus(Shape::Circle(Vector2{std::cos(angle), std::sin(angle)} * 0.47f, 0.12f));
  }
  // Shrinking the blade also widens its holes by 0.04. The centre hole grows to 0.17, and the hub
  // ring (0.12 to 0.24) covers its edge; the other six then reach from 0.31 to 0.63, just short of
  // the groove.
  ArtStyle::Body(canvas, blade.Grown(-0.04f), color, 0.05f);
  canvas.Fill(Shape::Circle({}, 0.66f).Outline(0.035f), WithAlpha(Darker(color, 0.5f), 0.8f));
  ArtStyle::Body(canvas, Shape::Circle({}, 0.24f).Minus(Shape::Circle({}, 0.12f)), Lighter(color, 0.45f), 0.04f);
}

void ShipArt::SpeedLines(ArtCanvas& canvas) {
  for (int i = 0; i < 4; ++i) {
    // Each arc starts 0.2 into its quarter turn and spans 0.9 radians, leaving gaps of about 0.67.
    const float from = kPi * 0.5f * static_cast<float>(i) + 0.2f;
    const float radius = i % 2 == 0 ? 0.9f : 0.8f;
    canvas.Fill(Shape::Arc({}, radius, from, from + 0.9f, 0.05f), {0.6f, 0.9f, 1.0f, 0.3f});
    canvas.Fill(Shape::Arc({}, radius, from, from + 0.9f, 0.018f), {1.0f, 1.0f, 1.0f, 0.9f});
  }
}

void ShipArt::Shield(ArtCanvas& canvas) {
  const Color tint = Rgb(120, 220, 255);
  canvas.Fill(Shape::Circle({}, 0.95f), Paint::Radial({}, 0.95f, WithAlpha(tint, 0.06f), WithAlpha(tint, 0.42f)));
  // The band runs from 0.91 to 0.95, ending on the bubble's own edge.
  canvas.Fill(Shape::Circle({}, 0.93f).Outline(0.04f), WithAlpha(Lighter(tint, 0.4f), 0.85f));
  canvas.Fill(Shape::Arc({}, 0.74f, kPi * 0.58f, kPi * 0.86f, 0.05f), {1.0f, 1.0f, 1.0f, 0.7f});
  canvas.Fill(Shape::Circle({-0.34f, 0.62f}, 0.05f), {1.0f, 1.0f, 1.0f, 0.8f});
}

void ShipArt::Marker(ArtCanvas& canvas) {
  ArtStyle::Body(canvas, Shape::Regular({0.0f, -0.12f}, 0.74f, 3).Grown(-0.08f), Rgb(80, 255, 200), 0.1f);
}

}  // namespace game
