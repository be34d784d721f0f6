// Each core has its colour and cut; its fragment is a shard of the same colour.
#include "game/core/art/CoreArt.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/ArtStyle.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Stacks translucent and solid fills on a canvas, back to front, to make a gem or a shard. Core
// lays down a glow, the body, the facets and a white sparkle; Fragment does without the glow and
// draws two bodies and three ridges. Both look up their colour by clamped id in the same table,
// which keeps a fragment in step with its core. A corner count of 0 in that table sends Core to
// its star branch, past the arithmetic that needs real corners.
constexpr float kPi = std::numbers::pi_v<float>;

struct Cut {
  Color color;
  int corners;  // of the gem's outline; 0 for the star-cut last core
  // Radians on top of the quarter turn at which Shape::Regular starts. Four corners stand on a tip
  // at 0 and lie flat at pi/4.
  float turn;
};

constexpr Cut kCuts[CoreArt::kCores] = {
    {Rgb(150, 236, 255), 8, kPi / 8.0f}, {Rgb(255, 200, 40), 6, 0.0f},      {Rgb(190, 70, 255), 4, 0.0f},
    {Rgb(255, 128, 30), 5, 0.0f},        {Rgb(60, 222, 92), 4, kPi / 4.0f}, {Rgb(255, 236, 60), 3, 0.0f},
    {Rgb(255, 60, 100), 0, 0.0f},
};

void Sparkle(ArtCanvas& canvas, Vector2 at, float size) {
  canvas.Fill(Shape::Star(at, size, size * 0.22f, 4), {1.0f, 1.0f, 1.0f, 0.95f});
}

// Lines from the table's corners to the outline's corners, and the table itself.
void Facets(ArtCanvas& canvas, int corners, float turn, float outer, float table, Color color) {
  for (int i = 0; i < corners; ++i) {
    // The same angle formula as in Shape::Regular; if the two differ, the lines miss the gem's
    // corners.
    const float angle = kPi * 0.5f + turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners);
    const Vector2 along{std::cos(angle), std::sin(angle)};
    canvas.Fill(Shape::Capsule(along * table, along * outer, 0.018f), WithAlpha(Lighter(color, 0.6f), 0.55f));
  }
  // Filled after the lines so that it covers their inner round ends.
  canvas.Fill(Shape::Regular({}, table, corners, turn),
              Paint::Linear({0.0f, table}, {0.0f, -table}, Lighter(color, 0.55f), color));
}

}  // namespace

void CoreArt::Core(ArtCanvas& canvas, int id) {
  const Cut& cut = kCuts[std::clamp(id, 0, kCores - 1)];
  ArtStyle::Glow(canvas, 0.98f, WithAlpha(cut.color, 0.45f));
  if (cut.corners == 0) {
    ArtStyle::Body(canvas, Shape::Star({}, 0.8f, 0.46f, 6), cut.color);
    ArtStyle::Body(canvas, Shape::Circle({}, 0.3f), Rgb(255, 240, 120), 0.04f);
  } else {
    // Triangles and squares look small next to octagons at one radius: they get more.
    const float radius = 0.62f + 0.2f / static_cast<float>(cut.corners - 2);
    // The radius is 0.82 for 3 corners, 0.72 for 4 and about 0.65 for 8. Growing the polygon by
    // 0.04 rounds its corners.
    ArtStyle::Body(canvas, Shape::Regular({}, radius, cut.corners, cut.turn).Grown(0.04f), cut.color);
    Facets(canvas, cut.corners, cut.turn, radius, radius * 0.48f, cut.color);
  }
  Sparkle(canvas, {-0.28f, 0.36f}, 0.18f);
}

void CoreArt::Fragment(ArtCanvas& canvas, int id) {
  // The narrower clamp leaves out the first and the last core: id 0 gets the colour of 1, id 6
  // that of 5.
  const Color color = kCuts[std::clamp(id, 1, 5)].color;
  const Shape shard = Shape::Polygon({{-0.2f, 0.86f}, {0.5f, 0.4f}, {0.36f, -0.5f}, {-0.3f, -0.82f}, {-0.62f, 0.1f}});
  const Shape chip = Shape::Polygon({{0.62f, -0.2f}, {0.86f, -0.56f}, {0.58f, -0.84f}, {0.42f, -0.6f}});
  ArtStyle::Body(canvas, chip, color, 0.06f);
  ArtStyle::Body(canvas, shard, color);
  // The three ridges meet at (-0.02, -0.1) and end on corners of the shard, so moving a corner
  // means moving its ridge.
  canvas.Fill(Shape::Capsule({-0.2f, 0.86f}, {-0.02f, -0.1f}, 0.02f), WithAlpha(Lighter(color, 0.7f), 0.7f));
  canvas.Fill(Shape::Capsule({-0.02f, -0.1f}, {0.36f, -0.5f}, 0.02f), WithAlpha(Lighter(color, 0.7f), 0.7f));
  canvas.Fill(Shape::Capsule({-0.02f, -0.1f}, {-0.62f, 0.1f}, 0.02f), WithAlpha(Darker(color, 0.4f), 0.6f));
  Sparkle(canvas, {-0.22f, 0.5f}, 0.14f);
}

}  // namespace game
