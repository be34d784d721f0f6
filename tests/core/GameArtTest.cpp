// The game's pictures: every name the game looks up resolves, every recipe draws a picture of its
// resolution, packing puts them on few pages, and the renderer shows them the right way up.
#include "game/core/GameArt.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/OffscreenContext.h"
#include "engine/backend/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Image;
using engine::Resources;
using engine::Sprite;
using Rgb = std::array<int, 3>;

// Every picture the game's code, templates and screens ask for by name.
std::vector<std::string> NamesTheGameUses() {
  std::vector<std::string> names = {
      "ship",     "ship2",       "B_gear",   "R_gear",      "G_gear",         "O_gear",  "gear_speedLine",
      "shield",   "sanjiao",     "prop001",  "prop002",     "prop003",        "prop005", "prop006",
      "prop007",  "prop008",     "prop_box", "prop_money",  "floor",          "border",  "wall",
      "door",     "door_glow",   "spawn",    "line",        "bg_chip",        "jupian",  "huozhu",
      "tanqiang", "liusha",      "jinbi",    "event_point", "event_exchange", "xiangzi", "jinbi_piece",
      "zi_piece", "cheng_piece", "lv_piece", "huang_piece",
  };
  for (int type = 1; type <= 13; ++type) {
    for (int level = 1; level <= 5; ++level) names.push_back(fmt::format("enemy{:02}_{}", type, level));
    names.push_back(fmt::format("enemy{:02}_ornament", type));
  }
  for (int id = 0; id <= 6; ++id) names.push_back(fmt::format("hexin{}", id));
  for (int weapon = 1; weapon <= 10; ++weapon) names.push_back(fmt::format("f{}", weapon));
  return names;
}

std::string PathOf(std::string_view name) { return std::string(GameArt::kFolder) + std::string(name); }

Rgb PixelOf(const Image& image, int x, int y) {
  const std::uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2]};
}

int Alpha(const Image& image, int x, int y) {
  return image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3];
}

// Pixels of the rectangle [x0, x1) × [y0, y1) that show at least a tenth of their colour.
int VisiblePixels(const Image& image, int x0, int y0, int x1, int y1) {
  int visible = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) visible += Alpha(image, x, y) > 25 ? 1 : 0;
  }
  return visible;
}

class GameArtTest : public ::testing::Test {
 protected:
  ~GameArtTest() override { engine::TextureRegistry::Clear(); }

  engine::Engine engine;
};

TEST_F(GameArtTest, EveryNameTheGameUsesIsRegisteredWithItsRecipeAndNotYetDrawn) {
  GameArt::RegisterAll();
  for (const std::string& name : NamesTheGameUses()) {
    SCOPED_TRACE(name);
    const Sprite* sprite = Resources::FindSprite(PathOf(name));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, name);
    EXPECT_GT(GameArt::Resolution(sprite->recipe), 0);
    EXPECT_GT(sprite->width, 0);
    EXPECT_EQ(sprite->width, sprite->height);
    EXPECT_EQ(sprite->atlasPage, -1);
  }
  // World pictures are one world unit wide before their object's scale.
  for (const char* name : {"ship", "B_gear", "enemy07_3", "prop_box", "floor", "jinbi"}) {
    EXPECT_EQ(Resources::FindSprite(PathOf(name))->width, GameArt::kWorldSize) << name;
  }
}

TEST_F(GameArtTest, EveryPictureIsDrawnAtItsResolutionAndPackedOntoFewPages) {
  GameArt::RegisterAll();
  // Looked up before packing, as a template would: the same entry is updated in place.
  const Sprite* gear = Resources::FindSprite("Image/B_gear");
  engine::TextureAtlas atlas(GameArt::kPageSize);
  GameArt::PackAll(atlas);
  EXPECT_LE(atlas.PageCount(), 2);
  EXPECT_GE(gear->atlasPage, 0);
  for (const std::string_view name : GameArt::Names()) {
    SCOPED_TRACE(name);
    const Sprite& sprite = *Resources::FindSprite(PathOf(name));
    ASSERT_GE(sprite.atlasPage, 0);
    const Image& page = *engine::TextureRegistry::Find(sprite.atlasPage);
    const int x0 = static_cast<int>(std::lround(sprite.uvMin.x * static_cast<float>(page.width)));
    const int y0 = static_cast<int>(std::lround(sprite.uvMin.y * static_cast<float>(page.height)));
    const int x1 = static_cast<int>(std::lround(sprite.uvMax.x * static_cast<float>(page.width)));
    const int y1 = static_cast<int>(std::lround(sprite.uvMax.y * static_cast<float>(page.height)));
    const int resolution = GameArt::Resolution(name);
    EXPECT_EQ(x1 - x0, resolution);
    EXPECT_EQ(y1 - y0, resolution);
    // Something to see: thin arcs and faint rings are the sparest, at a few hundredths of the square.
    EXPECT_GE(VisiblePixels(page, x0, y0, x1, y1), resolution * resolution / 50);
  }
}

TEST_F(GameArtTest, AnUnknownRecipeDrawsNothingAndIsLogged) {
  engine::LogCapture capture;
  EXPECT_EQ(GameArt::Draw("enemy14_1").width, 0);
  EXPECT_EQ(GameArt::Resolution("enemy14_1"), 0);
  EXPECT_TRUE(capture.Contains("enemy14_1"));
}

// The tile of each colour level is nearest to its label colour; the gold block is golden at every level.
TEST_F(GameArtTest, BlockTilesWearTheirLevelColourAndTheGoldBlockIsGolden) {
  const Rgb labels[] = {{255, 255, 255}, {15, 214, 24}, {0, 198, 241}, {205, 34, 248}, {199, 17, 33}};
  const auto distance = [](Rgb a, Rgb b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  };
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    const Image tile = GameArt::Draw(fmt::format("enemy01_{}", level));
    // Low on the tile, below the label and the emblem.
    const Rgb face = PixelOf(tile, tile.width / 2, tile.height * 3 / 4);
    int nearest = 0;
    for (int i = 1; i < 5; ++i) nearest = distance(face, labels[i]) < distance(face, labels[nearest]) ? i : nearest;
    EXPECT_EQ(nearest, level - 1);
    const Image gold = GameArt::Draw(fmt::format("enemy13_{}", level));
    const Rgb golden = PixelOf(gold, gold.width / 2, gold.height * 3 / 4);
    EXPECT_GT(golden[0], 180);
    EXPECT_GT(golden[1], 120);
    EXPECT_LT(golden[2], 90);
  }
}

// A 180 × 320 picture of 12 × 21.3 world units: 26.7 pixels to a unit, the origin in its middle.
constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr float kPixelsPerUnit = kHeight / 12.0f;
constexpr Rgb kField{31, 36, 56};

class GameArtRenderTest : public GameArtTest {
 protected:
  void SetUp() override {
    std::string error;
    context = engine::OffscreenContext::Open(kWidth, kHeight, &error);
    if (!context) GTEST_SKIP() << "no off-screen GL ES 2 context: " << error;
    renderer = std::make_unique<engine::GlRenderer>();
    GameArt::RegisterAll();
  }
  void TearDown() override { renderer.reset(); }

  // Draws and packs one picture, and shows it `scale` world units wide at (x, z).
  void Show(std::string_view name, float x, float z, float scale) {
    engine::Sprite sprite = *Resources::FindSprite(PathOf(name));
    ASSERT_TRUE(atlas.Pack(GameArt::Draw(sprite.recipe), sprite));
    engine::GameObject& object = engine.GetScene().CreateObject(std::string(name));
    object.GetTransform().SetPosition({x, 0.0f, z});
    object.GetTransform().SetLocalScale({scale, scale, scale});
    object.AddComponent<engine::SpriteRenderer>()->SetSprite(&sprite);
    objects.push_back(&object);
  }

  void Render() {
    atlas.Commit();
    engine::FrameBuilder& frame = renderer->Frame();
    frame.Begin({{0.0f, 0.0f}, 6.0f}, static_cast<float>(kWidth) / kHeight);
    for (const engine::GameObject* object : objects) frame.Add(*object);
    frame.Finish();
    renderer->Render(kWidth, kHeight, context->Picture());
    surface = engine::ReadPixels(context->Picture());
  }

  // The pixel under the world point (x, z).
  Rgb AtWorld(float x, float z) const {
    return PixelOf(surface, static_cast<int>(kWidth / 2.0f + x * kPixelsPerUnit),
                   static_cast<int>(kHeight / 2.0f - z * kPixelsPerUnit));
  }

  static bool IsField(Rgb pixel) {
    return std::abs(pixel[0] - kField[0]) <= 3 && std::abs(pixel[1] - kField[1]) <= 3 &&
           std::abs(pixel[2] - kField[2]) <= 3;
  }

  std::unique_ptr<engine::OffscreenContext> context;
  std::unique_ptr<engine::GlRenderer> renderer;
  engine::TextureAtlas atlas{512};
  engine::Engine engine;
  std::vector<engine::GameObject*> objects;
  Image surface;
};

TEST_F(GameArtRenderTest, ShipPointsUpTheScreenAndBlockAndGearShowTheirColours) {
  // Each two units wide: one picture unit is one world unit.
  Show("ship", -3.0f, 3.0f, 2.0f);
  Show("enemy02_2", 3.0f, 3.0f, 2.0f);
  Show("B_gear", 0.0f, -3.0f, 2.0f);
  Render();

  // Narrow at the nose, wide at the wings: drawn upside down these would swap.
  const Rgb nose = AtWorld(-3.0f, 3.8f);
  EXPECT_GT(nose[0] + nose[1] + nose[2], 500) << "hull at the nose";
  EXPECT_TRUE(IsField(AtWorld(-3.0f + 0.6f, 3.0f + 0.45f))) << "beside the nose";
  EXPECT_FALSE(IsField(AtWorld(-3.0f + 0.6f, 3.0f - 0.45f))) << "wing";

  const Rgb block = AtWorld(3.0f, 3.0f - 0.5f);
  EXPECT_GT(block[1], 150);
  EXPECT_LT(block[0], 110);

  EXPECT_TRUE(IsField(AtWorld(0.0f, -3.0f))) << "axle hole";
  const Rgb blade = AtWorld(0.72f, -3.0f);
  EXPECT_GT(blade[2], blade[0] + 60) << "blue blade";
}

}  // namespace
}  // namespace game
