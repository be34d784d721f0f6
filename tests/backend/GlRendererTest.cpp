// The renderer on an off-screen GL ES 2 context: pixels where the scene put its sprites, lines and
// canvas, the bars and field around them, draw calls, and re-uploads of changed textures.
#include "engine/backend/GlRenderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/backend/OffscreenContext.h"
#include "engine/backend/Screenshot.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

// A 90 × 160 picture in the middle of a 130 × 160 surface: bars of 20 pixels on both sides. The view
// shows 18 × 32 world units, 5 pixels to a unit.
constexpr int kSurfaceWidth = 130;
constexpr int kSurfaceHeight = 160;
// The bars and the picture fill the surface: 20 + 90 + 20 = 130. The ratio 90/160 is 9:16, which
// gives five pixels per unit in both directions; AtWorld depends on this.
constexpr Viewport kPicture{20, 0, 90, 160};
constexpr Rgb kField{31, 36, 56};
constexpr Rgb kBar{0, 0, 0};

Image Filled(int width, int height, Rgb color) {
  Image image(width, height);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = static_cast<std::uint8_t>(color[0]);
    image.rgba[i + 1] = static_cast<std::uint8_t>(color[1]);
    image.rgba[i + 2] = static_cast<std::uint8_t>(color[2]);
    // Full alpha, so a texture drawn with a white tint shows exactly the given colour.
    image.rgba[i + 3] = 255;
  }
  return image;
}

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context = OffscreenContext::Open(kSurfaceWidth, kSurfaceHeight, &error);
    // Skipping here keeps the test body from running, so tests need no check of their own.
    // TearDown still runs, and resetting the empty renderer pointer does nothing.
    if (!context) GTEST_SKIP() << "no off-screen GL ES 2 context: " << error;
    renderer = std::make_unique<GlRenderer>();
  }
  void TearDown() override {
    // The renderer goes first, while its context is still open; the context is released only with
    // the fixture. The members are declared in the matching order.
    renderer.reset();
    TextureRegistry::Clear();
  }

  SpriteRenderer& AddSprite(Vector3 at, const Sprite& sprite, Color color = Color::White()) {
    GameObject& object = engine.GetScene().CreateObject("sprite");
    object.GetTransform().SetPosition(at);
    SpriteRenderer& added = *object.AddComponent<SpriteRenderer>();
    added.SetSprite(&sprite);
    added.SetColor(color);
    objects.push_back(&object);
    return added;
  }

  void Render(const DrawList* canvas = nullptr) {
    FrameBuilder& frame = renderer->Frame();
    frame.Begin({}, static_cast<float>(kPicture.width) / static_cast<float>(kPicture.height));
    for (const GameObject* object : objects) frame.Add(*object);
    if (canvas != nullptr) frame.AddCanvas(*canvas);
    frame.Finish();
    // The frame must be finished before it is rendered, and the pixels are read straight
    // afterwards, so At and AtWorld always see the latest Render.
    renderer->Render(kSurfaceWidth, kSurfaceHeight, kPicture);
    surface = ReadPixels(context->Picture());
  }

  // The surface pixel at (x, y) from the top left.
  Rgb At(int x, int y) {
    const std::uint8_t* p = surface.Pixel(x, y);
    return {p[0], p[1], p[2]};
  }
  // The pixel under a world point (x, z).
  Rgb AtWorld(float x, float z) {
    // The picture's centre is at pixel (45, 80) within it. World z grows upwards while rows count
    // downwards, hence the minus sign: (-5, 5) gives x = 20 + 45 - 25 = 40 and y = 80 - 25 = 55.
    return At(kPicture.x + static_cast<int>(45.0f + x * 5.0f), static_cast<int>(80.0f - z * 5.0f));
  }

  static void ExpectColor(Rgb actual, Rgb expected, const char* what) {
    // Two steps of tolerance per channel absorb rounding in blending and colour conversion.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 2) << what << " channel " << i;
  }

  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<GlRenderer> renderer;
  Engine engine;
  std::vector<GameObject*> objects;
  Image surface;
};

TEST_F(GlRendererTest, DrawsSpritesLinesAndCanvasWhereTheSceneHasThem) {
  TextureAtlas atlas(256);
  Sprite packed;
  atlas.Pack(Filled(200, 200, {0, 200, 0}), packed);
  // Committed after the last Pack and before rendering, so the page holds the packed picture when
  // the renderer uses it.
  atlas.Commit();
  Sprite plain;
  plain.width = 200;
  plain.height = 200;
  AddSprite({-5, 0, 5}, plain, {1, 0, 0, 1});
  AddSprite({5, 0, 5}, packed, {1, 1, 1, 1});
  // Half-transparent blue over the red square.
  AddSprite({-5, 1, 5}, plain, {0, 0, 1, 0.5f});
  GameObject& laser = engine.GetScene().CreateObject("laser");
  LineRenderer& line = *laser.AddComponent<LineRenderer>();
  line.SetPositions({{-8, 0, -5}, {8, 0, -5}});
  line.SetWidth(1.0f);
  line.SetColor({1, 1, 0, 1});
  objects.push_back(&laser);
  DrawList canvas;
  // The band from 1728 to 1920 is the top tenth of the canvas, 16 of the picture's 160 rows, so
  // the check at row 5 falls well inside it.
  canvas.Add({kNoTexture, {0, 1728}, {1080, 1920}, {0, 0}, {1, 1}, {1, 1, 1, 1}});
  Render(&canvas);

  // Half of the red remains and half of the blue is added, about 127.5 each. The blue sprite's y
  // of 1 sorts it above the red one at y 0.
  ExpectColor(AtWorld(-5, 5), {128, 0, 127}, "red under half-transparent blue");
  ExpectColor(AtWorld(5, 5), {0, 200, 0}, "atlas sprite");
  ExpectColor(AtWorld(0, -5), {255, 255, 0}, "line");
  ExpectColor(AtWorld(0, -10), kField, "field");
  ExpectColor(At(kPicture.x + 45, 5), {255, 255, 255}, "canvas band at the top");
  ExpectColor(At(10, 80), kBar, "left bar");
  ExpectColor(At(kSurfaceWidth - 5, 80), kBar, "right bar");
}

TEST_F(GlRendererTest, ThousandSpritesOfOneAtlasTakeOneDrawCall) {
  TextureAtlas atlas(256);
  // One world unit each: five pixels.
  Sprite sprites[2];
  for (Sprite& s : sprites) s.width = s.height = 100;
  atlas.Pack(Filled(20, 20, {255, 128, 0}), sprites[0]);
  atlas.Pack(Filled(20, 20, {0, 128, 255}), sprites[1]);
  atlas.Commit();
  for (int i = 0; i < 1000; ++i) {
    // The grid has 18 × 32 = 576 cells, so sprites from 576 on share a cell with an earlier one.
    // As 576 is even, both use the same picture, and the colour checks hold whichever is on top.
    AddSprite({static_cast<float>(i % 18) - 8.5f, 0, static_cast<float>(i / 18 % 32) - 15.5f}, sprites[i % 2])
        .SetSortingOrder(i % 5);
  }
  Render();
  EXPECT_LE(renderer->Stats().drawCalls, 2);
  EXPECT_EQ(renderer->Stats().sprites, 1000);
  ExpectColor(AtWorld(-8.5f, -15.5f), {255, 128, 0}, "first sprite");
  ExpectColor(AtWorld(-7.5f, -15.5f), {0, 128, 255}, "second sprite");
}

TEST_F(GlRendererTest, TextureIsUploadedAgainWhenItsVersionChanges) {
  const TextureId page = TextureRegistry::Add(Filled(2, 2, {255, 0, 0}));
  DrawList canvas;
  canvas.Add({page, {0, 0}, {1080, 1920}});
  Render(&canvas);
  ExpectColor(AtWorld(0, 0), {255, 0, 0}, "first picture");
  // The id and the draw list stay the same and only the contents change, so a renderer that looked
  // at the id alone would keep showing red.
  TextureRegistry::Update(page, Filled(2, 2, {0, 0, 255}));
  Render(&canvas);
  ExpectColor(AtWorld(0, 0), {0, 0, 255}, "updated picture");
}

TEST_F(GlRendererTest, MalformedTextureIsLoggedAndDrawnPlain) {
  LogCapture capture;
  Image broken(2, 2);
  // The image still claims 2 × 2 pixels but holds no bytes, so checking its size alone would not
  // catch it.
  broken.rgba.clear();
  DrawList canvas;
  canvas.Add({TextureRegistry::Add(broken), {0, 0}, {1080, 1920}, {0, 0}, {1, 1}, {0, 1, 0, 1}});
  Render(&canvas);
  // The second frame shows that the message is not repeated while the texture stays broken.
  Render(&canvas);
  ExpectColor(AtWorld(0, 0), {0, 255, 0}, "plain quad");
  EXPECT_EQ(capture.Count("is empty or malformed"), 1);
}

}  // namespace
}  // namespace engine
