// Atlas pages: pictures packed side by side with their own rectangles, new pages when full, and the
// registry told about changed pages only.
#include "engine/render/TextureAtlas.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace engine {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Gives every pixel the same four bytes, so a single pixel is enough to tell which picture covers
// a place on the page.
Image Filled(int width, int height, Rgba color) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::copy(color.begin(), color.end(), image.Pixel(x, y));
  }
  return image;
}

// Rows are stored one after another with 4 bytes per pixel: on a 64-pixel page, (x 2, y 1) starts
// at byte (1 * 64 + 2) * 4 = 264.
Rgba At(const Image& image, int x, int y) {
  const std::uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

class TextureAtlasTest : public ::testing::Test {
 protected:
  // The registry is shared by the whole process, so the pages of one test are removed before the
  // next one runs.
  ~TextureAtlasTest() override { TextureRegistry::Clear(); }
};

TEST_F(TextureAtlasTest, PicturesShareAPageEachWithItsOwnRectangleAndEdge) {
  TextureAtlas atlas(64);
  const Rgba colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
  Sprite sprites[3];
  // The widths 10, 11 and 12 differ, so rectangles handed to the wrong sprite would show up in the
  // size checks.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(atlas.Pack(Filled(10 + i, 8, colors[i]), sprites[i]));
  atlas.Commit();
  ASSERT_EQ(atlas.PageCount(), 1);
  const Image& page = *TextureRegistry::Find(atlas.PageTexture(0));
  for (int i = 0; i < 3; ++i) {
    const Sprite& s = sprites[i];
    EXPECT_EQ(s.atlasPage, atlas.PageTexture(0));
    EXPECT_EQ(s.width, 10 + i);
    EXPECT_EQ(s.height, 8);
    // Multiplying by the page size turns texture coordinates back into pixels. Multiples of 1/64
    // are exact in a float, so the cast does not lose a pixel.
    const int left = static_cast<int>(s.uvMin.x * 64);
    const int top = static_cast<int>(s.uvMin.y * 64);
    EXPECT_EQ(static_cast<int>(s.uvMax.x * 64) - left, 10 + i);
    EXPECT_EQ(static_cast<int>(s.uvMax.y * 64) - top, 8);
    EXPECT_EQ(At(page, left, top), colors[i]);
    EXPECT_EQ(At(page, left + 9 + i, top + 7), colors[i]);
    // The border repeats the edge, so filtering at the rim stays in the picture's colours.
    EXPECT_EQ(At(page, left - 1, top - 1), colors[i]);
    // One pixel right of and below the picture: the opposite corner of the border.
    EXPECT_EQ(At(page, left + 10 + i, top + 8), colors[i]);
  }
  EXPECT_LE(sprites[0].uvMax.x, sprites[1].uvMin.x);
  EXPECT_LE(sprites[1].uvMax.x, sprites[2].uvMin.x);
}

TEST_F(TextureAtlasTest, FullShelvesAndPagesOpenNewOnes) {
  // 30-pixel pictures take 32-pixel cells: four to a 64-pixel page, two to a shelf.
  TextureAtlas atlas(64);
  Sprite sprites[5];
  // The first four fill page 0 and the fifth has to open page 1.
  for (Sprite& s : sprites) ASSERT_TRUE(atlas.Pack(Filled(30, 30, {9, 9, 9, 255}), s));
  EXPECT_EQ(atlas.PageCount(), 2);
  EXPECT_EQ(sprites[3].atlasPage, atlas.PageTexture(0));
  EXPECT_EQ(sprites[4].atlasPage, atlas.PageTexture(1));
  EXPECT_FLOAT_EQ(sprites[2].uvMin.y, sprites[3].uvMin.y);
  // Pictures 2 and 3 share the second shelf, which lies below the one holding picture 1.
  EXPECT_GT(sprites[2].uvMin.y, sprites[1].uvMin.y);
  // A new page starts again at its corner, and the one-pixel border puts the picture itself at x =
  // 1.
  EXPECT_FLOAT_EQ(sprites[4].uvMin.x, 1.0f / 64);
}

TEST_F(TextureAtlasTest, PicturesThatCannotBePackedAreLoggedAndLeaveTheSprite) {
  struct Case {
    const char* what;
    Image picture;
    const char* logged;
  };
  Image malformed(4, 4);
  // A 4x4 picture needs 64 bytes, so three bytes contradict its stated size.
  malformed.rgba.resize(3);
  // The last case is 63 pixels wide; a border pixel on each side makes 65, one more than the page
  // has.
  const Case cases[] = {
      {"empty", Image(), "is empty or malformed"},
      {"malformed", malformed, "is empty or malformed"},
      {"wider than a page once bordered", Image(63, 4), "does not fit a 64-pixel page"},
  };
  TextureAtlas atlas(64);
  Sprite untouched;
  untouched.name = "B_gear";
  for (const Case& c : cases) {
    // A new capture for each case, so a message from an earlier case cannot satisfy this one.
    LogCapture capture;
    Sprite sprite = untouched;
    EXPECT_FALSE(atlas.Pack(c.picture, sprite)) << c.what;
    EXPECT_EQ(sprite, untouched) << c.what;
    EXPECT_TRUE(capture.Contains(c.logged)) << c.what;
    EXPECT_TRUE(capture.Contains("'B_gear'")) << c.what;
  }
  EXPECT_EQ(atlas.PageCount(), 0);
}

TEST_F(TextureAtlasTest, CommitUpdatesOnlyChangedPagesAndKeepsGivenSizes) {
  TextureAtlas atlas(64);
  Sprite first;
  Sprite second;
  // A size set beforehand has to survive packing, even though the picture is only 10x10. Sprites
  // without one take the picture's size, as the first test shows.
  second.width = 20;
  second.height = 20;
  // Four 32-pixel cells fill page 0, so both smaller pictures packed later land on page 1.
  for (int i = 0; i < 4; ++i) atlas.Pack(Filled(30, 30, {1, 2, 3, 255}), first);
  atlas.Pack(Filled(10, 10, {1, 2, 3, 255}), second);
  atlas.Commit();
  const int firstPage = TextureRegistry::Version(atlas.PageTexture(0));
  const int secondPage = TextureRegistry::Version(atlas.PageTexture(1));
  atlas.Pack(Filled(4, 4, {1, 2, 3, 255}), first);
  atlas.Commit();
  // Nothing changed since the previous commit, so page 1 must gain one version in total, not two.
  atlas.Commit();
  EXPECT_EQ(TextureRegistry::Version(atlas.PageTexture(0)), firstPage);
  EXPECT_EQ(TextureRegistry::Version(atlas.PageTexture(1)), secondPage + 1);
  EXPECT_EQ(second.width, 20);
}

}  // namespace
}  // namespace engine
