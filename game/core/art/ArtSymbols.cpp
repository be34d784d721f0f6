// Symbol outlines, each laid out in its own -1..1 square and then placed.
#include "game/core/art/ArtSymbols.h"

#include "game/core/art/Shape.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace game {
namespace {

using engine::Vector2;

// Outlines are composed from circles, boxes, capsules and polygons joined by Union or cut by
// Minus. Offsets and sizes are fractions of s added to c, so a symbol scales and moves as a whole;
// polygons get this through Placed. Nothing is drawn here: the caller receives a Shape and chooses
// its paint.
constexpr float kPi = std::numbers::pi_v<float>;

// The points of a symbol's own square, placed at c with half size s.
std::vector<Vector2> Placed(Vector2 c, float s, std::initializer_list<Vector2> points) {
  std::vector<Vector2> placed;
  for (const Vector2 p : points) placed.push_back(c + p * s);
  return placed;
}

}  // namespace

Shape ArtSymbols::Plus(Vector2 c, float s) {
  return Shape::RoundedBox(c, {0.9f * s, 0.32f * s}, 0.12f * s)
      .Union(Shape::RoundedBox(c, {0.32f * s, 0.9f * s}, 0.12f * s));
}

// Turned by 45 degrees about c; turning about the picture's origin would move a symbol placed
// elsewhere.
Shape ArtSymbols::Cross(Vector2 c, float s) { return Plus(c, s).Rotated(kPi * 0.25f, c); }

Shape ArtSymbols::Chevron(Vector2 c, float s) {
  // The corners run around the outline: over the tip, then back along the notch beneath it.
  return Shape::Polygon(
      Placed(c, s, {{-0.95f, -0.25f}, {0.0f, 0.7f}, {0.95f, -0.25f}, {0.6f, -0.6f}, {0.0f, 0.0f}, {-0.6f, -0.6f}}));
}

Shape ArtSymbols::DoubleChevron(Vector2 c, float s) {
  // Each half is drawn at 0.8 of the size, so the upper tip lies at 0.38 + 0.8 * 0.7 = 0.94 of s
  // above c.
  return Chevron(c + Vector2{0.0f, 0.38f * s}, s * 0.8f).Union(Chevron(c - Vector2{0.0f, 0.42f * s}, s * 0.8f));
}

Shape ArtSymbols::Bolt(Vector2 c, float s) {
  return Shape::Polygon(Placed(
      c, s, {{0.3f, 1.0f}, {-0.62f, -0.08f}, {-0.06f, -0.08f}, {-0.32f, -1.0f}, {0.62f, 0.14f}, {0.06f, 0.14f}}));
}

Shape ArtSymbols::Heart(Vector2 c, float s) {
  const Shape lobes = Shape::Circle(c + Vector2{-0.44f, 0.3f} * s, 0.5f * s)
                          .Union(Shape::Circle(c + Vector2{0.44f, 0.3f} * s, 0.5f * s));
  // The polygon fills the point below the two lobes; its upper corner at 0.4 closes the gap
  // between them while leaving the notch.
  return lobes.Union(Shape::Polygon(Placed(c, s, {{-0.9f, 0.12f}, {0.0f, -0.92f}, {0.9f, 0.12f}, {0.0f, 0.4f}})));
}

Shape ArtSymbols::Star(Vector2 c, float s) { return Shape::Star(c, s, 0.46f * s, 5); }

Shape ArtSymbols::Cog(Vector2 c, float s) {
  return Shape::Gear(c, s, 0.76f * s, 8, 0.45f, 0.8f).Minus(Shape::Circle(c, 0.34f * s));
}

Shape ArtSymbols::Coin(Vector2 c, float s) {
  // The centre is cut out before the diamond is added, or the cut would remove the diamond too.
  return Shape::Circle(c, s).Minus(Shape::Circle(c, 0.72f * s)).Union(Shape::Regular(c, 0.42f * s, 4));
}

Shape ArtSymbols::Bomb(Vector2 c, float s) {
  const Shape ball = Shape::Circle(c + Vector2{-0.1f, -0.15f} * s, 0.72f * s);
  // The neck turns about its own centre, so it tilts without leaving its place on the ball.
  const Shape neck = Shape::RoundedBox(c + Vector2{0.34f, 0.46f} * s, {0.2f * s, 0.16f * s}, 0.05f * s)
                         .Rotated(-kPi * 0.25f, c + Vector2{0.34f, 0.46f} * s);
  // A quarter circle from straight above its centre round to the left, where it ends at (0.48,
  // 0.5) of s, close to the neck.
  const Shape fuse = Shape::Arc(c + Vector2{0.78f, 0.5f} * s, 0.3f * s, 0.5f * kPi, 1.0f * kPi, 0.08f * s);
  return ball.Union(neck).Union(fuse);
}

Shape ArtSymbols::Crosshair(Vector2 c, float s) {
  Shape mark = Shape::Circle(c, 0.62f * s).Outline(0.2f * s).Union(Shape::Circle(c, 0.14f * s));
  for (int i = 0; i < 4; ++i) {
    const float angle = kPi * 0.5f * static_cast<float>(i);
    const Vector2 along{std::cos(angle), std::sin(angle)};
    // The four ticks run from 0.42 to 0.95 of s and so cross the ring at 0.62.
    mark = mark.Union(Shape::Capsule(c + along * (0.42f * s), c + along * (0.95f * s), 0.1f * s));
  }
  return mark;
}

Shape ArtSymbols::Snowflake(Vector2 c, float s) {
  const float width = 0.1f * s;
  Shape flake = Shape::Circle(c, 0.16f * s);
  for (int i = 0; i < 6; ++i) {
    // Arms are 60 degrees apart, and the added quarter turn points the first one straight up.
    const float angle = kPi / 3.0f * static_cast<float>(i) + kPi * 0.5f;
    const Vector2 along{std::cos(angle), std::sin(angle)};
    const Vector2 fork = c + along * (0.55f * s);
    // The side twigs leave the arm at 0.8 radians, about 46 degrees, to either side.
    const Vector2 left{std::cos(angle + 0.8f), std::sin(angle + 0.8f)};
    const Vector2 right{std::cos(angle - 0.8f), std::sin(angle - 0.8f)};
    flake = flake.Union(Shape::Capsule(c, c + along * (0.95f * s), width))
                .Union(Shape::Capsule(fork, fork + left * (0.32f * s), width * 0.8f))
                .Union(Shape::Capsule(fork, fork + right * (0.32f * s), width * 0.8f));
  }
  return flake;
}

Shape ArtSymbols::Hourglass(Vector2 c, float s) {
  const Shape glass = Shape::Polygon(
      Placed(c, s, {{-0.62f, 0.8f}, {0.62f, 0.8f}, {0.1f, 0.0f}, {0.62f, -0.8f}, {-0.62f, -0.8f}, {-0.1f, 0.0f}}));
  // The caps span 0.76 to 1.0 of s and overlap the glass, which ends at 0.8, so no seam shows.
  const Shape caps = Shape::RoundedBox(c + Vector2{0.0f, 0.88f} * s, {0.8f * s, 0.12f * s}, 0.06f * s)
                         .Union(Shape::RoundedBox(c - Vector2{0.0f, 0.88f} * s, {0.8f * s, 0.12f * s}, 0.06f * s));
  return glass.Union(caps);
}

// The quarter turn back makes angle 0 point right, as the unturned triangle points up.
Shape ArtSymbols::Pointer(Vector2 c, float s, float angle) { return Shape::Regular(c, s, 3, angle - kPi * 0.5f); }

Shape ArtSymbols::Sword(Vector2 c, float s) {
  const Shape blade =
      Shape::Polygon(Placed(c, s, {{0.0f, 1.0f}, {0.2f, 0.72f}, {0.2f, -0.3f}, {-0.2f, -0.3f}, {-0.2f, 0.72f}}));
  // The guard reaches from -0.52 to -0.28 of s, overlapping both the blade's lower end and the
  // grip.
  const Shape guard = Shape::RoundedBox(c + Vector2{0.0f, -0.4f} * s, {0.62f * s, 0.12f * s}, 0.08f * s);
  const Shape grip = Shape::RoundedBox(c + Vector2{0.0f, -0.7f} * s, {0.12f * s, 0.24f * s}, 0.05f * s);
  return blade.Union(guard).Union(grip).Union(Shape::Circle(c + Vector2{0.0f, -0.95f} * s, 0.14f * s));
}

}  // namespace game
