// Tiles, emblems and ornaments of the thirteen block types.
#include "game/core/art/BlockArt.h"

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

// Block paints a picture in layers: the tile body in its level's colour, a bevel inside its rim,
// then the emblem of its type. Ornament paints a separate decoration chosen by type alone, either
// a solid shape or something ring-like. The helpers take positions around the picture's centre,
// and most of the decorations go through Tinted, which gives them one rim width. A type without a
// case of its own falls to the default emblem or ring.
constexpr float kPi = std::numbers::pi_v<float>;

// The label colours of the five levels, the tiles a little softer for level 1.
constexpr Color kLevelColors[BlockArt::kColorLevels] = {
    Rgb(226, 231, 240), Rgb(15, 214, 24), Rgb(0, 198, 241), Rgb(205, 34, 248), Rgb(199, 17, 33),
};
constexpr Color kGold = Rgb(255, 196, 40);
// With a half size of 0.2 the emblem takes up roughly y 0.3 to 0.7, in the upper half of the tile.
constexpr Vector2 kEmblemAt{0.0f, 0.5f};
constexpr float kEmblemSize = 0.2f;

// Half a side is 0.82, so with the 0.08 rim that Block adds the tile ends at 0.9.
Shape Tile() { return Shape::RoundedBox({}, {0.82f, 0.82f}, 0.26f); }

Shape Dots(const Vector2 (&at)[3], float radius) {
  return Shape::Circle(at[0], radius).Union(Shape::Circle(at[1], radius)).Union(Shape::Circle(at[2], radius));
}

// One emblem a type, small enough to leave the label room.
Shape Emblem(int type) {
  const Vector2 c = kEmblemAt;
  const float s = kEmblemSize;
  switch (type) {
    case 2:
      return ArtSymbols::Plus(c, s);
    case 3:
      return ArtSymbols::DoubleChevron(c, s);
    case 4:
      return ArtSymbols::Bolt(c, s);
    case 5:
      return ArtSymbols::Hourglass(c, s);
    case 6:
      return ArtSymbols::Heart(c, s);
    case 7:
      // Two overlapping squares shifted along the diagonal: with centres 0.6 of s apart and half
      // sides of 0.55, they share a middle 0.5 wide.
      return Shape::RoundedBox(c + Vector2{-0.3f, 0.3f} * s, {0.55f * s, 0.55f * s}, 0.12f * s)
          .Union(Shape::RoundedBox(c + Vector2{0.3f, -0.3f} * s, {0.55f * s, 0.55f * s}, 0.12f * s));
    case 8:
      return ArtSymbols::Bomb(c, s);
    case 9:
      return ArtSymbols::Star(c, s * 1.1f);
    case 10:
      return ArtSymbols::Crosshair(c, s);
    case 11: {
      const Vector2 at[3] = {c + Vector2{0.0f, 0.5f} * s, c + Vector2{-0.6f, -0.45f} * s,
                             c + Vector2{0.6f, -0.45f} * s};
      return Dots(at, 0.36f * s);
    }
    case 12: {
      Shape fork = Shape::Circle(c, 0.22f * s);
      // The arms point to 90, 210 and 330 degrees: up, lower left and lower right.
      for (const float angle : {kPi * 0.5f, kPi * 7.0f / 6.0f, kPi * 11.0f / 6.0f}) {
        fork = fork.Union(Shape::Capsule(c, c + Vector2{std::cos(angle), std::sin(angle)} * (0.9f * s), 0.16f * s));
      }
      return fork;
    }
    case 13:
      return ArtSymbols::Coin(c, s);
    default:
      return Shape::Regular(c, 0.75f * s, 4);
  }
}

void Tinted(ArtCanvas& canvas, const Shape& shape, Color color) { ArtStyle::Body(canvas, shape, color, 0.06f); }

// ---- ornaments under the block: solid shapes reaching past the tile ----

void Spikes(ArtCanvas& canvas, int points, float inner, Color color) {
  // The tips reach 0.92 + 0.02, and the 0.06 rim takes them to 1.0, the edge of the picture.
  Tinted(canvas, Shape::Star({}, 0.92f, inner, points).Grown(0.02f), color);
}

void Lobes(ArtCanvas& canvas, int count, float reach, float radius, Color color) {
  // The disc reaches the centres of the lobes and joins them into one outline, so the rim runs
  // around the whole and not around each lobe.
  Shape lobes = Shape::Circle({}, reach);
  for (int i = 0; i < count; ++i) {
    const float angle = kPi * 0.5f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    lobes = lobes.Union(Shape::Circle(Vector2{std::cos(angle), std::sin(angle)} * reach, radius));
  }
  Tinted(canvas, lobes, color);
}

// ---- ornaments over the block: rings around it ----

constexpr float kRing = 0.8f;

void Ring(ArtCanvas& canvas, Color color, float width = 0.07f) {
  Tinted(canvas, Shape::Circle({}, kRing).Outline(width), color);
}

// `count` marks spread around the ring, each made by `mark` at its place on the ring.
template <typename Mark>
void AroundRing(ArtCanvas& canvas, int count, float turn, Color color, Mark mark) {
  for (int i = 0; i < count; ++i) {
    const float angle = turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    // Each mark is a body of its own with its own rim, so marks painted after a ring stand out on
    // top of it.
    Tinted(canvas, mark(Vector2{std::cos(angle), std::sin(angle)} * kRing), color);
  }
}

void DashedRing(ArtCanvas& canvas, int dashes, float share, Color color) {
  // Eight dashes give a pitch of 45 degrees; a share of 0.6 makes each dash 27 degrees long with a
  // gap of 18.
  const float pitch = 2.0f * kPi / static_cast<float>(dashes);
  for (int i = 0; i < dashes; ++i) {
    const float from = pitch * static_cast<float>(i);
    Tinted(canvas, Shape::Arc({}, kRing, from, from + pitch * share, 0.05f), color);
  }
}

}  // namespace

void BlockArt::Block(ArtCanvas& canvas, int type, int colorLevel) {
  // The level counts from 1 and the table from 0. A level out of range takes the nearest end: 0
  // reads entry 0, and 9 reads entry 4.
  const Color level = kLevelColors[std::clamp(colorLevel, 1, kColorLevels) - 1];
  const bool gold = type == kGoldType;
  ArtStyle::Body(canvas, Tile(), gold ? kGold : level, 0.08f);
  // A bevel just inside the rim; the gold block wears its level's colour there.
  const Shape bevel = Tile().Grown(-0.13f).Outline(gold ? 0.09f : 0.04f);
  canvas.Fill(bevel, gold ? level : Color{1.0f, 1.0f, 1.0f, 0.35f});
  ArtStyle::Symbol(canvas, Emblem(type), gold ? Rgb(255, 246, 200) : ArtStyle::kSymbol);
}

void BlockArt::Ornament(ArtCanvas& canvas, int type) {
  // Types 3, 4, 5, 8 and 11 get solid shapes meant to lie under the block; the others get open
  // rings or outlines that leave its middle visible.
  switch (type) {
    case 3:
      Spikes(canvas, 8, 0.6f, Rgb(255, 112, 60));
      break;
    case 4:
      Tinted(canvas, Shape::Gear({}, 0.92f, 0.74f, 10, 0.4f, 0.7f), Rgb(122, 152, 205));
      break;
    case 5:
      Lobes(canvas, 6, 0.72f, 0.2f, Rgb(60, 222, 232));
      break;
    case 8:
      Spikes(canvas, 12, 0.68f, Rgb(255, 78, 58));
      break;
    case 11:
      Lobes(canvas, 3, 0.62f, 0.32f, Rgb(122, 232, 82));
      break;
    case 2:
      Ring(canvas, Rgb(92, 240, 122));
      // Starting at 45 degrees puts the four marks on the diagonals.
      AroundRing(canvas, 4, kPi * 0.25f, Rgb(92, 240, 122), [](Vector2 at) { return ArtSymbols::Plus(at, 0.13f); });
      break;
    case 6:
      Ring(canvas, Rgb(255, 122, 172));
      AroundRing(canvas, 6, kPi * 0.5f, Rgb(255, 122, 172), [](Vector2 at) { return Shape::Circle(at, 0.08f); });
      break;
    case 7:
      DashedRing(canvas, 8, 0.6f, Rgb(190, 142, 255));
      break;
    case 9:
      Tinted(canvas, Shape::Star({}, 0.94f, 0.52f, 5).Outline(0.07f), Rgb(255, 222, 60));
      break;
    case 10:
      Ring(canvas, Rgb(255, 72, 72), 0.05f);
      AroundRing(canvas, 4, 0.0f, Rgb(255, 72, 72),
                 [](Vector2 at) { return Shape::Capsule(at * 0.86f, at * 1.15f, 0.04f); });
      break;
    case 12:
      for (int i = 0; i < 3; ++i) {
        // Each third of the circle is 2.09 radians and its arc takes 1.5. Starting 0.3 late
        // centres the gaps on 90, 210 and 330 degrees, in line with the arms of this type's
        // emblem.
        const float from = kPi * 0.5f + 2.0f * kPi * static_cast<float>(i) / 3.0f + 0.3f;
        Tinted(canvas, Shape::Arc({}, kRing, from, from + 1.5f, 0.06f), Rgb(255, 172, 60));
      }
      break;
    case kGoldType:
      Ring(canvas, kGold, 0.06f);
      AroundRing(canvas, 8, kPi * 0.5f, kGold, [](Vector2 at) { return Shape::Regular(at, 0.1f, 4); });
      break;
    default:
      Ring(canvas, Rgb(232, 238, 248), 0.06f);
      AroundRing(canvas, 4, kPi * 0.25f, Rgb(232, 238, 248), [](Vector2 at) { return Shape::Circle(at, 0.09f); });
      break;
  }
}

}  // namespace game
