// Image quads: plain colour without a texture, nine slices, and each fill method cut to its amount.
#include "engine/ui/UiImage.h"

#include "engine/ui/QuadSink.h"
#include "engine/ui/RectTransform.h"  // Placement

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr Rect kArea{{100, 100}, {500, 500}};

// The sprite sits on the right half of its atlas page, the middle half of its height.
constexpr Vector2 kUvMin{0.5f, 0.25f};
constexpr Vector2 kUvMax{1.0f, 0.75f};

Sprite Textured() {
  Sprite sprite;
  sprite.atlasPage = 7;
  sprite.uvMin = kUvMin;
  sprite.uvMax = kUvMax;
  sprite.width = 100;
  sprite.height = 100;
  return sprite;
}

// Where a fraction of the sprite (0..1 from its top left) is on the page.
Vector2 OnPage(Vector2 fraction) {
  return {kUvMin.x + fraction.x * (kUvMax.x - kUvMin.x), kUvMin.y + fraction.y * (kUvMax.y - kUvMin.y)};
}

// Images are drawn outside a scene here: a plain object whose component is fed a placement.
class ImageTest : public ::testing::Test {
 protected:
  const std::vector<Quad>& Draw(const Rect& area = kArea, Vector2 scale = {1, 1}) {
    list.Clear();
    QuadSink sink(list);
    image.AddQuads(sink, {area, scale, area.Size()});
    return list.Quads();
  }

  UiImage image;
  DrawList list;
};

TEST_F(ImageTest, WithoutATextureItIsOnePlainQuadInItsColour) {
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  image.SetTint({0.5f, 1, 1, 0.5f});
  for (const ImageType type : {ImageType::Simple, ImageType::Sliced}) {
    image.SetType(type);
    const std::vector<Quad>& quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, kNoTexture);
    EXPECT_EQ(quads[0].min, kArea.min);
    EXPECT_EQ(quads[0].max, kArea.max);
    EXPECT_EQ(quads[0].color, (Color{0.1f, 0.4f, 0.6f, 0.5f}));
  }
}

TEST_F(ImageTest, FilledImagesCoverTheirAmountFromTheirOrigin) {
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Rect covered;  // fractions of the image, from its bottom left
  };
  const Case cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, FillOrigin::kLeft, true, 0.5f, {{0, 0}, {0.5f, 1}}},
      {"horizontal from the right", FillMethod::Horizontal, FillOrigin::kRight, true, 0.5f, {{0.5f, 0}, {1, 1}}},
      {"vertical from the bottom", FillMethod::Vertical, FillOrigin::kBottom, true, 0.5f, {{0, 0}, {1, 0.5f}}},
      {"vertical from the top", FillMethod::Vertical, FillOrigin::kTop, true, 0.5f, {{0, 0.5f}, {1, 1}}},
      {"radial from the bottom, clockwise",
       FillMethod::Radial360,
       FillOrigin::kRadialBottom,
       true,
       0.5f,
       {{0, 0}, {0.5f, 1}}},
      {"radial from the bottom, anticlockwise",
       FillMethod::Radial360,
       FillOrigin::kRadialBottom,
       false,
       0.5f,
       {{0.5f, 0}, {1, 1}}},
      {"radial from the top, clockwise",
       FillMethod::Radial360,
       FillOrigin::kRadialTop,
       true,
       0.5f,
       {{0.5f, 0}, {1, 1}}},
      {"radial from the left, clockwise",
       FillMethod::Radial360,
       FillOrigin::kRadialLeft,
       true,
       0.5f,
       {{0, 0.5f}, {1, 1}}},
      {"radial from the right, clockwise",
       FillMethod::Radial360,
       FillOrigin::kRadialRight,
       true,
       0.5f,
       {{0, 0}, {1, 0.5f}}},
      {"radial quarter from the top",
       FillMethod::Radial360,
       FillOrigin::kRadialTop,
       true,
       0.25f,
       {{0.5f, 0.5f}, {1, 1}}},
  };
  image.SetSprite(Textured());
  image.SetType(ImageType::Filled);
  for (const Case& c : cases) {
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    const std::vector<Quad>& quads = Draw();
    ASSERT_FALSE(quads.empty()) << c.what;
    Rect bounds{{1, 1}, {0, 0}};
    float area = 0.0f;
    for (const Quad& q : quads) {
      const Vector2 lo{(q.min.x - kArea.min.x) / kArea.Width(), (q.min.y - kArea.min.y) / kArea.Height()};
      const Vector2 hi{(q.max.x - kArea.min.x) / kArea.Width(), (q.max.y - kArea.min.y) / kArea.Height()};
      bounds = {{std::min(bounds.min.x, lo.x), std::min(bounds.min.y, lo.y)},
                {std::max(bounds.max.x, hi.x), std::max(bounds.max.y, hi.y)}};
      area += (hi.x - lo.x) * (hi.y - lo.y);
      // The picture stays put under the cut: u follows x, v runs down from the top.
      const Vector2 uvMin = OnPage({lo.x, 1 - hi.y});
      const Vector2 uvMax = OnPage({hi.x, 1 - lo.y});
      EXPECT_NEAR(q.uvMin.x, uvMin.x, 1e-5f) << c.what;
      EXPECT_NEAR(q.uvMax.x, uvMax.x, 1e-5f) << c.what;
      EXPECT_NEAR(q.uvMin.y, uvMin.y, 1e-5f) << c.what;
      EXPECT_NEAR(q.uvMax.y, uvMax.y, 1e-5f) << c.what;
      EXPECT_EQ(q.texture, 7) << c.what;
    }
    EXPECT_NEAR(area, c.amount, 1e-4f) << c.what;
    EXPECT_NEAR(bounds.min.x, c.covered.min.x, 1e-5f) << c.what;
    EXPECT_NEAR(bounds.min.y, c.covered.min.y, 1e-5f) << c.what;
    EXPECT_NEAR(bounds.max.x, c.covered.max.x, 1e-5f) << c.what;
    EXPECT_NEAR(bounds.max.y, c.covered.max.y, 1e-5f) << c.what;
  }
}

TEST_F(ImageTest, RadialFillOfAnOddAmountStaysInsideTheSectorItSweeps) {
  image.SetSprite(Textured());
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(FillOrigin::kRadialTop);
  image.SetFillAmount(0.625f);  // up, round through the right and the bottom, to down-left
  float area = 0.0f;
  for (const Quad& q : Draw()) {
    area += (q.max.x - q.min.x) * (q.max.y - q.min.y) / (kArea.Width() * kArea.Height());
    // Nothing on the upper left beyond the sweep.
    EXPECT_FALSE(q.min.x < 300 && q.max.y > 300 && q.max.x <= 300) << q.min.x << "," << q.min.y;
  }
  EXPECT_NEAR(area, 0.625f, 0.02f);
  image.SetFillAmount(0.0f);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndShrinksThemInASmallRect) {
  image.SetSprite(Textured());
  image.SetType(ImageType::Sliced);
  image.SetBorder({20, 20, 20, 20});
  const std::vector<Quad>& quads = Draw({{0, 0}, {400, 200}});
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].min, (Vector2{0, 0}));
  EXPECT_EQ(quads[0].max, (Vector2{20, 20}));
  // The bottom-left corner is the sprite's bottom-left fifth.
  EXPECT_NEAR(quads[0].uvMin.x, OnPage({0, 0.8f}).x, 1e-6f);
  EXPECT_NEAR(quads[0].uvMin.y, OnPage({0, 0.8f}).y, 1e-6f);
  EXPECT_NEAR(quads[0].uvMax.y, OnPage({0.2f, 1}).y, 1e-6f);
  EXPECT_EQ(quads[4].min, (Vector2{20, 20}));
  EXPECT_EQ(quads[4].max, (Vector2{380, 180}));
  EXPECT_NEAR(quads[4].uvMin.x, OnPage({0.2f, 0}).x, 1e-6f);
  EXPECT_NEAR(quads[4].uvMax.x, OnPage({0.8f, 0}).x, 1e-6f);
  EXPECT_EQ(quads[8].max, (Vector2{400, 200}));

  const std::vector<Quad>& small = Draw({{0, 0}, {30, 30}});
  ASSERT_EQ(small.size(), 4u);  // no middle row or column left
  EXPECT_EQ(small[0].max, (Vector2{15, 15}));
}

}  // namespace
}  // namespace engine
