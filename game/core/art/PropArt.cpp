// Badges share one round body and differ by colour and symbol; chest and event point are drawn once.
#include "game/core/art/PropArt.h"

#include "game/core/art/ArtCanvas.h"
#include "game/core/art/ArtStyle.h"
#include "game/core/art/ArtSymbols.h"
#include "game/core/art/Paint.h"
#include "game/core/art/Shape.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Draws badges, chest, coin and event gem as fills laid from back to front. Badge asks LookOf for
// a colour and a symbol and derives its glow, disc and ring from that one colour, so a badge's
// look is changed in a single case. The two dropped variants paint a glow and then call Chest or
// EventPoint, which means that a change to either drawing shows in its dropped form as well.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kCoinGold = Rgb(255, 198, 36);
constexpr Color kPointViolet = Rgb(150, 84, 240);

// Four triangles around the middle, pointing in (shrink) or out (grow).
Shape FourPointers(float reach, float size, bool inwards) {
  Shape pointers = Shape::RoundedBox({}, {0.2f, 0.2f}, 0.05f);
  for (int i = 0; i < 4; ++i) {
    // The pointers stand on the diagonals: with a reach of 0.36 the first is centred near (0.25,
    // 0.25).
    const float angle = kPi * 0.25f + kPi * 0.5f * static_cast<float>(i);
    const Vector2 at = Vector2{std::cos(angle), std::sin(angle)} * reach;
    // The angle leads away from the middle; half a turn more makes the pointer face it.
    pointers = pointers.Union(ArtSymbols::Pointer(at, size, inwards ? angle + kPi : angle));
  }
  return pointers;
}

struct BadgeLook {
  Color color;
  Shape symbol;
};

BadgeLook LookOf(int number) {
  switch (number) {
    case 1:
      return {Rgb(236, 52, 52), ArtSymbols::Sword({}, 0.56f)};
    case 2:
      return {Rgb(40, 130, 255), ArtSymbols::Cog({}, 0.5f)};
    case 3:
      // Half a turn puts the double chevron upside down.
      return {Rgb(160, 72, 240), ArtSymbols::DoubleChevron({}, 0.5f).Rotated(kPi)};
    case 5:
      return {Rgb(255, 176, 20), ArtSymbols::Coin({}, 0.48f)};
    case 6:
      return {Rgb(40, 200, 92), FourPointers(0.36f, 0.2f, true)};
    case 7:
      return {Rgb(255, 118, 20), ArtSymbols::Bolt({}, 0.56f)};
    // Takes 8 and also numbers without a case, such as 4, so an unknown number still gets a
    // drawable badge.
    default:
      return {Rgb(0, 188, 200), FourPointers(0.36f, 0.2f, false)};
  }
}

}  // namespace

void PropArt::Badge(ArtCanvas& canvas, int number) {
  const BadgeLook look = LookOf(number);
  ArtStyle::Glow(canvas, 1.0f, WithAlpha(Lighter(look.color, 0.3f), 0.5f));
  ArtStyle::Body(canvas, Shape::Circle({}, 0.78f), look.color);
  canvas.Fill(Shape::Circle({}, 0.66f).Outline(0.035f), WithAlpha(Lighter(look.color, 0.6f), 0.8f));
  ArtStyle::Symbol(canvas, look.symbol);
}

void PropArt::Chest(ArtCanvas& canvas) {
  const Color wood = Rgb(176, 98, 40);
  const Color band = Rgb(255, 204, 60);
  // The lid spans y 0.04 to 0.64 and the box -0.72 to 0.12. They overlap by 0.08, so no gap opens
  // between them, and the lid is drawn second to lie on top.
  const Shape lid = Shape::RoundedBox({0.0f, 0.34f}, {0.82f, 0.3f}, 0.2f);
  const Shape box = Shape::RoundedBox({0.0f, -0.3f}, {0.82f, 0.42f}, 0.1f);
  ArtStyle::Body(canvas, box, wood);
  ArtStyle::Body(canvas, lid, Lighter(wood, 0.1f));
  for (const float x : {-0.5f, 0.5f}) {
    // The bands run from -0.76 to 0.64, over lid and box alike.
    canvas.Fill(Shape::RoundedBox({x, -0.06f}, {0.1f, 0.7f}, 0.03f), band);
  }
  // Hides the lid's lower edge at 0.04. Coming after the bands, it also parts them where the chest
  // opens.
  canvas.Fill(Shape::RoundedBox({0.0f, 0.04f}, {0.82f, 0.05f}, 0.02f), Darker(wood, 0.5f));
  // The lock goes over the seam, and the keyhole over the lock.
  ArtStyle::Body(canvas, Shape::RoundedBox({0.0f, 0.0f}, {0.16f, 0.2f}, 0.05f), band, 0.04f);
  canvas.Fill(Shape::Capsule({0.0f, 0.02f}, {0.0f, -0.1f}, 0.035f), ArtStyle::kInk);
}

void PropArt::DroppedBox(ArtCanvas& canvas) {
  // Has to come before the chest, or the glow would wash over it.
  ArtStyle::Glow(canvas, 1.0f, Rgb(255, 220, 100, 0.6f));
  Chest(canvas);
}

void PropArt::DroppedMoney(ArtCanvas& canvas) {
  ArtStyle::Glow(canvas, 1.0f, WithAlpha(Lighter(kPointViolet, 0.4f), 0.55f));
  EventPoint(canvas);
}

void PropArt::Coin(ArtCanvas& canvas) {
  ArtStyle::Body(canvas, Shape::Circle({}, 0.86f), kCoinGold);
  // The ring covers 0.61 to 0.67, well outside the star's 0.42.
  canvas.Fill(Shape::Circle({}, 0.64f).Outline(0.06f), Darker(kCoinGold, 0.3f));
  canvas.Fill(ArtSymbols::Star({0.0f, -0.02f}, 0.42f), Lighter(kCoinGold, 0.45f));
  canvas.Fill(Shape::Star({-0.4f, 0.44f}, 0.16f, 0.035f, 4), {1.0f, 1.0f, 1.0f, 0.9f});
}

// A violet six-sided gem with a star: nothing about it reads as money.
void PropArt::EventPoint(ArtCanvas& canvas) {
  // The turn of pi/6 moves the first corner from the top to 120 degrees, so the gem has level
  // sides above and below. The inner ring repeats the turn to stay parallel to the edge.
  const Shape gem = Shape::Regular({}, 0.86f, 6, kPi / 6.0f);
  ArtStyle::Body(canvas, gem, kPointViolet);
  canvas.Fill(Shape::Regular({}, 0.66f, 6, kPi / 6.0f).Outline(0.04f), WithAlpha(Lighter(kPointViolet, 0.6f), 0.85f));
  canvas.Fill(Shape::Regular({0.0f, 0.36f}, 0.3f, 3, kPi / 2.0f), WithAlpha(Lighter(kPointViolet, 0.35f), 0.6f));
  // Passes its own yellow, where the badges rely on the default colour of Symbol.
  ArtStyle::Symbol(canvas, ArtSymbols::Star({0.0f, -0.02f}, 0.44f), Rgb(255, 236, 120));
}

}  // namespace game
