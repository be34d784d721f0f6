// Building a frame on the CPU: what is drawn, where, in which order, and in how many batches.
#include "engine/backend/FrameBuilder.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace engine {
namespace {

// The default view on a 9:16 picture: 18 × 32 world units around the origin.
constexpr float kHalfWidth = 9.0f;
constexpr float kHalfHeight = 16.0f;
// Must match the two half sizes: 16 × 9/16 = 9. ToWorld turns vertices back into world units with
// those sizes, so a different aspect would shift every expected x.
constexpr float kAspect = 9.0f / 16.0f;

// Vertices are in picture coordinates from -1 to 1, so scaling by the half sizes gives world x
// and, in y, world z. This holds only for the default view around the origin; tests that move the
// view count quads instead.
Vector2 ToWorld(const Vertex& v) { return {v.x * kHalfWidth, v.y * kHalfHeight}; }

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class FrameBuilderTest : public ::testing::Test {
 protected:
  // The registry is static and outlives the fixture, so pages added by one test would otherwise
  // still be there in the next.
  ~FrameBuilderTest() override { TextureRegistry::Clear(); }

  // A renderer showing a 100 × 100 pixel (one world unit) sprite, at (x, y, z).
  SpriteRenderer& AddSprite(Vector3 at, int order = 0, int atlasPage = -1) {
    GameObject& object = engine.GetScene().CreateObject("sprite");
    object.GetTransform().SetPosition(at);
    SpriteRenderer& renderer = *object.AddComponent<SpriteRenderer>();
    Sprite sprite;
    sprite.width = 100;
    sprite.height = 100;
    sprite.atlasPage = atlasPage;
    renderer.SetSprite(&sprite);
    renderer.SetSortingOrder(order);
    // The list keeps the order of creation, and Build adds the objects in that same order. The
    // sorting test relies on this for its ties.
    objects.push_back(&object);
    return renderer;
  }

  // Follows the builder's call order: Begin, the world's objects, the canvas, then Finish. Each
  // call starts a new frame, so a test may build repeatedly and still see only the last frame's
  // vertices.
  void Build(const DrawList* canvas = nullptr, WorldView view = {}) {
    builder.Begin(view, kAspect);
    for (const GameObject* object : objects) builder.Add(*object);
    if (canvas != nullptr) builder.AddCanvas(*canvas);
    builder.Finish();
  }

  // The red byte of each quad's first vertex, in drawing order.
  std::vector<int> RedOfEachQuad() const {
    std::vector<int> reds;
    // A quad has four vertices, so every fourth one starts a new quad. Tests give each sprite its
    // own red value and read the drawing order back from these bytes.
    for (size_t i = 0; i < builder.Vertices().size(); i += 4) reds.push_back(builder.Vertices()[i].r);
    return reds;
  }

  // The picture's content does not matter here; only the distinct id does, because batches are
  // split by texture.
  static TextureId NewPage() { return TextureRegistry::Add(Image(4, 4)); }

  Engine engine;
  // Plain pointers that own nothing. Clearing the list between cases leaves the old objects in the
  // scene but keeps them out of the next frame, as Build adds only what is listed.
  std::vector<GameObject*> objects;
  FrameBuilder builder;
};

TEST_F(FrameBuilderTest, SpritesDrawBySortingOrderThenByHeight) {
  struct Case {
    int order;
    float y;
    int red;
  };
  // Order -2 comes first although its y of 9 is the highest. Among the order 0 sprites y -1
  // precedes the two at y 5, and order 1 comes last. The two at y 5 tie, so 30 stays ahead of 31.
  const Case cases[] = {{1, 0.0f, 40}, {0, 5.0f, 30}, {0, -1.0f, 20}, {-2, 9.0f, 10}, {0, 5.0f, 31}};
  for (const Case& c : cases)
    AddSprite({0.0f, c.y, 0.0f}, c.order).SetColor({static_cast<float>(c.red) / 255.0f, 0, 0, 1});
  Build();
  // Equal order and height keep the order the objects were added in.
  EXPECT_EQ(RedOfEachQuad(), (std::vector<int>{10, 20, 30, 31, 40}));
}

TEST_F(FrameBuilderTest, TheLayerComesBeforeTheOrder) {
  struct Case {
    int layer;
    int order;
    int red;
  };
  // The orders pull against the layers on purpose: 9000 on layer 0 must still come before -500 on
  // layer 3. Sorting by order alone would give 40, 30, 20, 10.
  const Case cases[] = {{3, -500, 40}, {0, 9000, 10}, {2, 0, 30}, {1, 7000, 20}};
  for (const Case& c : cases) {
    SpriteRenderer& sprite = AddSprite({0.0f, 0.0f, 0.0f}, c.order);
    sprite.SetSortingLayer(c.layer);
    sprite.SetColor({static_cast<float>(c.red) / 255.0f, 0, 0, 1});
  }
  Build();
  EXPECT_EQ(RedOfEachQuad(), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(FrameBuilderTest, WorldQuadsInCanvasPixelsDrawAmongTheSpritesByLayerAndOrder) {
  AddSprite({0, 0, 0}, 10).SetColor({10 / 255.0f, 0, 0, 1});  // a block below
  AddSprite({0, 0, 0}, 13).SetColor({30 / 255.0f, 0, 0, 1});  // the block over it
  DrawList label;
  label.Add({kNoTexture, {500, 900}, {580, 1020}, {0, 0}, {1, 1}, {20 / 255.0f, 0, 0, 1}});
  // The frame is built by hand because Build has no step for world quads. They are added after
  // both sprites, yet order 12 has to place them between 10 and 13.
  builder.Begin({}, kAspect);
  for (const GameObject* object : objects) builder.Add(*object);
  builder.AddWorldQuads(label, 0, 12, 0.0f);  // the lower block's label
  builder.Finish();
  EXPECT_EQ(RedOfEachQuad(), (std::vector<int>{10, 20, 30}));
  const Vertex& corner = builder.Vertices()[4];
  // Canvas pixels map to picture coordinates by 1080 × 1920, so half of each is the middle: x 500
  // becomes 500/540 - 1, about -0.074, and y 900 becomes 900/960 - 1, about -0.063.
  ExpectNear({corner.x, corner.y}, {500.0f / 540.0f - 1.0f, 900.0f / 960.0f - 1.0f}, "label's lower left");
}

TEST_F(FrameBuilderTest, BatchesBreakOnlyWhereTheTextureChanges) {
  const TextureId pageA = NewPage();
  const TextureId pageB = NewPage();
  struct Case {
    const char* what;
    int sprites;
    std::function<TextureId(int)> page;
    std::function<int(int)> order;
    size_t batches;
  };
  // The sprites all have y 0, so height never separates them. Within one order the pages can be
  // grouped, which turns 1000 alternating sprites into two batches. When every sprite has its own
  // order, grouping would change what covers what, so ten sprites need ten batches. Sprites
  // without a page count as one more texture: three plain and six paged ones make two batches.
  const Case cases[] = {
      {"1000 sprites of one page", 1000, [&](int) { return pageA; }, [](int i) { return i % 7; }, 1},
      {"two pages at one order group by page", 1000, [&](int i) { return i % 2 ? pageA : pageB; },
       [](int) { return 0; }, 2},
      {"two pages alternating by order", 10, [&](int i) { return i % 2 ? pageA : pageB; }, [](int i) { return i; }, 10},
      {"plain sprites with pages", 9, [&](int i) { return i % 3 == 0 ? kNoTexture : pageA; }, [](int) { return 0; }, 2},
  };
  for (const Case& c : cases) {
    objects.clear();
    for (int i = 0; i < c.sprites; ++i) {
      // The remainders keep x within -8 to 8 and z within -14 to 14, inside the 18 × 32 view, so
      // no sprite is culled and the counts match exactly.
      AddSprite({static_cast<float>(i % 17) - 8.0f, 0, static_cast<float>(i % 29) - 14.0f}, c.order(i), c.page(i));
    }
    Build();
    EXPECT_EQ(builder.Batches().size(), c.batches) << c.what;
    EXPECT_EQ(builder.Stats().drawCalls, static_cast<int>(c.batches)) << c.what;
    EXPECT_EQ(builder.Stats().sprites, c.sprites) << c.what;
    EXPECT_EQ(builder.Vertices().size(), static_cast<size_t>(c.sprites) * 4) << c.what;
  }
}

TEST_F(FrameBuilderTest, InactiveDisabledEmptyAndOutOfViewSpritesAreSkipped) {
  struct Case {
    const char* what;
    Vector3 at;
    std::function<void(SpriteRenderer&)> change;
    WorldView view;
    bool drawn;
  };
  const auto none = [](SpriteRenderer&) {};
  // The edge cases follow from half a sprite being 0.5 units. At x 9.51 its left edge is 9.01,
  // past the view's 9, while at 9.49 it is 8.99 and still shows. At z -16.6 its top is -16.1,
  // below -16. A view centred on z 30 with half height 16 spans 14 to 46, which holds 40 but not
  // 0.
  const Case cases[] = {
      {"in view", {0, 0, 0}, none, {}, true},
      {"inactive object", {0, 0, 0}, [](SpriteRenderer& r) { r.GetGameObject().SetActive(false); }, {}, false},
      {"inactive parent",
       {0, 0, 0},
       [this](SpriteRenderer& r) {
         GameObject& parent = engine.GetScene().CreateObject("parent");
         // The sprite's own object is left switched on, so the builder must take the parent's
         // state into account to skip it.
         r.GetTransform().SetParent(&parent.GetTransform());
         parent.SetActive(false);
       },
       {},
       false},
      {"disabled renderer", {0, 0, 0}, [](SpriteRenderer& r) { r.SetEnabled(false); }, {}, false},
      {"no sprite", {0, 0, 0}, [](SpriteRenderer& r) { r.SetSprite(nullptr); }, {}, false},
      {"just past the right edge", {9.51f, 0, 0}, none, {}, false},
      {"overlapping the right edge", {9.49f, 0, 0}, none, {}, true},
      {"below the bottom edge", {0, 0, -16.6f}, none, {}, false},
      {"in view once the view moves", {0, 0, 40}, none, {{0, 30}, 16}, true},
      {"left behind by the view", {0, 0, 0}, none, {{0, 30}, 16}, false},
  };
  for (const Case& c : cases) {
    objects.clear();
    c.change(AddSprite(c.at));
    Build(nullptr, c.view);
    EXPECT_EQ(builder.Stats().sprites, c.drawn ? 1 : 0) << c.what;
    EXPECT_EQ(builder.Vertices().size(), c.drawn ? 4u : 0u) << c.what;
  }
}

TEST_F(FrameBuilderTest, SpriteQuadFollowsPivotScaleTurnAndFlip) {
  struct Case {
    const char* what;
    Vector2 pivot;
    Vector3 scale;
    float turn;  // degrees about y
    bool flip;
    Vector2 bottomLeft;  // where the picture's corners land on the plane
    Vector2 topRight;
  };
  // A 200 × 100 pixel sprite at (1, 0, 2).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {1, 1, 1}, 0, false, {0, 1.5f}, {2, 2.5f}},
      {"pivot at its bottom left", {0, 0}, {1, 1, 1}, 0, false, {1, 2}, {3, 3}},
      {"scaled on x and z", {0.5f, 0.5f}, {2, 5, 3}, 0, false, {-1, 0.5f}, {3, 3.5f}},
      {"turned a quarter about y", {0.5f, 0.5f}, {1, 1, 1}, 90, false, {0.5f, 3}, {1.5f, 1}},
      {"mirrored", {0.5f, 0.5f}, {1, 1, 1}, 0, true, {2, 1.5f}, {0, 2.5f}},
      {"mirrored about an off-centre pivot", {0, 0}, {1, 1, 1}, 0, true, {1, 2}, {-1, 3}},
  };
  const TextureId page = NewPage();
  for (const Case& c : cases) {
    objects.clear();
    SpriteRenderer& renderer = AddSprite({1, 0, 2}, 0, page);
    // Starts from the sprite already set, so its height of 100 and its atlas page carry over; only
    // the width, pivot and texture rectangle change.
    Sprite sprite = *renderer.GetSprite();
    sprite.width = 200;
    sprite.pivot = c.pivot;
    sprite.uvMin = {0.25f, 0.5f};
    sprite.uvMax = {0.5f, 0.75f};
    renderer.SetSprite(&sprite);
    renderer.SetFlipX(c.flip);
    renderer.GetTransform().SetLocalScale(c.scale);
    renderer.GetTransform().SetLocalEulerAngles({0, c.turn, 0});
    Build();
    ASSERT_EQ(builder.Vertices().size(), 4u) << c.what;
    // Vertices 0 and 2 are opposite corners of the picture, not of the screen. When mirrored,
    // vertex 0 lands on the right but keeps its texture coordinates, and that is what flips the
    // image.
    const Vertex& bottomLeft = builder.Vertices()[0];
    const Vertex& topRight = builder.Vertices()[2];
    ExpectNear(ToWorld(bottomLeft), c.bottomLeft, c.what);
    ExpectNear(ToWorld(topRight), c.topRight, c.what);
    // Texture rows run from the top: the picture's bottom left is (uMin, vMax).
    ExpectNear({bottomLeft.u, bottomLeft.v}, {0.25f, 0.75f}, c.what);
    ExpectNear({topRight.u, topRight.v}, {0.5f, 0.5f}, c.what);
  }
}

TEST_F(FrameBuilderTest, UnpackedSpriteIsAPlainQuadInItsTint) {
  // The values are chosen to show rounding to the nearest byte: 0.5 × 255 = 127.5 gives 128 and
  // 0.25 × 255 = 63.75 gives 64. Cutting off the fraction would give 127 and 63.
  AddSprite({0, 0, 0}).SetColor({1.0f, 0.5f, 0.0f, 0.25f});
  Build();
  ASSERT_EQ(builder.Batches().size(), 1u);
  EXPECT_EQ(builder.Batches()[0].texture, kNoTexture);
  for (const Vertex& v : builder.Vertices()) {
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 128);
    EXPECT_EQ(v.b, 0);
    EXPECT_EQ(v.a, 64);
  }
}

TEST_F(FrameBuilderTest, LineStripIsAQuadPerSegmentAcrossItsWidth) {
  GameObject& object = engine.GetScene().CreateObject("laser");
  LineRenderer& line = *object.AddComponent<LineRenderer>();
  // The repeated point makes a segment of no length, which draws nothing.
  line.SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 3}});
  line.SetWidth(0.5f);
  line.SetColor({0, 0, 1, 1});
  objects.push_back(&object);
  Build();
  ASSERT_EQ(builder.Vertices().size(), 8u);
  // Width 0.5 puts 0.25 on either side of the line. The first segment runs along x, so its corners
  // differ in z by ±0.25; the second runs along z at x 2, so it covers x 1.75 to 2.25.
  const Vector2 expected[] = {{0, -0.25f}, {2, -0.25f}, {2, 0.25f}, {0, 0.25f},
                              {2.25f, 0},  {2.25f, 3},  {1.75f, 3}, {1.75f, 0}};
  for (size_t i = 0; i < 8; ++i) ExpectNear(ToWorld(builder.Vertices()[i]), expected[i], "corner");
  EXPECT_EQ(builder.Vertices()[0].b, 255);
  // Line quads fill vertices but are not counted as sprites.
  EXPECT_EQ(builder.Stats().sprites, 0);

  // A single point forms no segment, so the strip must vanish without leaving vertices behind.
  line.SetPositionCount(1);
  Build();
  EXPECT_TRUE(builder.Vertices().empty());
}

TEST_F(FrameBuilderTest, ParticlesSpreadFromTheirObjectAndFadeWhilePlaying) {
  GameObject& object = engine.GetScene().CreateObject("burst");
  object.GetTransform().SetPosition({3, 0, 4});
  ParticleSystem& particles = *object.AddComponent<ParticleSystem>();
  particles.SetDuration(1.0f);
  objects.push_back(&object);
  const auto spread = [this] {
    float farthest = 0.0f;
    for (size_t i = 0; i < builder.Vertices().size(); i += 4) {
      // The midpoint of two opposite corners is the particle's centre, whatever its size. The
      // distance is taken from (3, 4), the object's x and z.
      const Vector2 centre = (ToWorld(builder.Vertices()[i]) + ToWorld(builder.Vertices()[i + 2])) * 0.5f;
      farthest = std::max(farthest, (centre - Vector2{3, 4}).Length());
    }
    return farthest;
  };
  Build();
  ASSERT_FALSE(builder.Vertices().empty());
  EXPECT_EQ(builder.Batches()[0].texture, kSoftDotTexture);
  EXPECT_NEAR(spread(), 0.0f, 1e-4f);
  const int startAlpha = builder.Vertices()[0].a;

  // These frames fall within the one-second duration; the 40 that follow pass its end, which the
  // IsPlaying check confirms before the empty frame is expected.
  engine.RunFrames(30);
  Build();
  ASSERT_FALSE(builder.Vertices().empty());
  EXPECT_GT(spread(), 0.3f);
  EXPECT_LT(builder.Vertices()[0].a, startAlpha);

  engine.RunFrames(40);
  ASSERT_FALSE(particles.IsPlaying());
  Build();
  EXPECT_TRUE(builder.Vertices().empty());
}

TEST_F(FrameBuilderTest, CanvasDrawsOverTheWorldInListOrderAcrossThePicture) {
  const TextureId glyphs = NewPage();
  const TextureId icons = NewPage();
  // Even a very high sorting order must not lift a world sprite over the canvas.
  AddSprite({0, 0, 0}, 30000).SetColor({10 / 255.0f, 0, 0, 1});
  DrawList canvas;
  canvas.Add({icons, {0, 0}, {540, 960}, {0, 0}, {1, 1}, {20 / 255.0f, 0, 0, 1}});
  canvas.Add({glyphs, {540, 960}, {1080, 1920}, {0, 0}, {1, 1}, {30 / 255.0f, 0, 0, 1}});
  // This band overlaps the glyph quad, so it cannot join the earlier icon batch without slipping
  // beneath the glyphs. The canvas therefore takes three batches, plus one for the world sprite.
  canvas.Add({icons, {0, 1800}, {1080, 1920}, {0, 0}, {1, 1}, {40 / 255.0f, 0, 0, 1}});
  Build(&canvas);
  EXPECT_EQ(RedOfEachQuad(), (std::vector<int>{10, 20, 30, 40}));
  ASSERT_EQ(builder.Batches().size(), 4u);
  EXPECT_EQ(builder.Batches()[2].texture, glyphs);
  const Vertex& first = builder.Vertices()[4];
  const Vertex& opposite = builder.Vertices()[6];
  ExpectNear({first.x, first.y}, {-1, -1}, "canvas bottom left");
  ExpectNear({opposite.x, opposite.y}, {0, 0}, "canvas middle");
}

TEST_F(FrameBuilderTest, ASpriteOnTheCanvasIsDrawnOverTheWorldAtItsCanvasPixels) {
  // On the canvas the position is read as x and y in pixels, not as x and z in world units. The
  // sprite is added first on purpose, so adding order cannot explain why it draws last.
  AddSprite({540, 960, 0}).SetOnCanvas(true);  // a flying coin in the middle of the canvas
  AddSprite({0, 0, 0}).SetColor({10 / 255.0f, 0, 0, 1});
  Build();
  ASSERT_EQ(RedOfEachQuad().size(), 2u);
  EXPECT_EQ(RedOfEachQuad().front(), 10);  // the world first, the canvas over it
  const Vertex& corner = builder.Vertices()[4];
  const Vertex& opposite = builder.Vertices()[6];
  // The 100 pixel sprite reaches 50 pixels to each side of the middle, which is 50/540 across and
  // 50/960 up.
  ExpectNear({corner.x, corner.y}, {-50.0f / 540.0f, -50.0f / 960.0f}, "coin's lower left");
  ExpectNear({opposite.x, opposite.y}, {50.0f / 540.0f, 50.0f / 960.0f}, "coin's upper right");
}

TEST_F(FrameBuilderTest, BatchesSplitWhereIndicesWouldOverflow) {
  DrawList canvas;
  // The loop runs to the limit inclusive, adding one quad more than a batch holds. All share one
  // texture, so only the limit can split them, leaving a second batch of a single quad.
  for (int i = 0; i <= FrameBuilder::kMaxBatchQuads; ++i) canvas.Add({kNoTexture, {0, 0}, {1, 1}});
  Build(&canvas);
  ASSERT_EQ(builder.Batches().size(), 2u);
  EXPECT_EQ(builder.Batches()[0].quadCount, FrameBuilder::kMaxBatchQuads);
  EXPECT_EQ(builder.Batches()[1].firstQuad, FrameBuilder::kMaxBatchQuads);
  EXPECT_EQ(builder.Batches()[1].quadCount, 1);
}

TEST_F(FrameBuilderTest, UnknownTextureIsLoggedOnceAndDrawnPlain) {
  LogCapture capture;
  DrawList canvas;
  canvas.Add({kNoTexture, {0, 0}, {10, 10}});
  // The unknown id falls back to no texture, the same as the quad before it, so both end up in one
  // batch.
  canvas.Add({77, {0, 0}, {10, 10}});
  Build(&canvas);
  Build(&canvas);
  ASSERT_EQ(builder.Batches().size(), 1u);
  EXPECT_EQ(builder.Batches()[0].texture, kNoTexture);
  EXPECT_EQ(capture.Count("texture 77 does not exist"), 1);
}

TEST_F(FrameBuilderTest, ViewWithoutSizeIsLoggedOnceAndTheDefaultIsUsed) {
  LogCapture capture;
  // The sprite sits on the default view's corner and reaches to (9.5, 16.5). A view around (100,
  // 100) would not show it, so its four vertices prove that the centre was replaced along with the
  // size.
  AddSprite({9, 0, 16});
  const WorldView flat{{100, 100}, 0.0f};
  Build(nullptr, flat);
  Build(nullptr, flat);
  EXPECT_EQ(capture.Count("is not positive; default view used"), 1);
  ASSERT_EQ(builder.Vertices().size(), 4u);
  ExpectNear(ToWorld(builder.Vertices()[2]), {9.5f, 16.5f}, "top right");
}

}  // namespace
}  // namespace engine
