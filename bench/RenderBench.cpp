// CPU cost of building a heavy frame's batches (gather, sort, vertex fill), without GL: 400 blocks
// with a text quad each, 500 bullets, 100 coins and a 200-quad canvas. Printed as a share of the
// 16.67 ms frame budget with the draw calls it takes, next to a baseline that only writes the same
// number of vertices.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/FrameBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <benchmark/benchmark.h>

#include "bench/FrameBudget.h"

#include <cstdint>
#include <vector>

namespace {

constexpr float kAspect = 9.0f / 16.0f;

// Seeded, so every run measures the same scene.
class Lcg {
 public:
  float Range(float low, float high) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return low + (high - low) * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  std::uint64_t state_ = 7;
};

struct Art {
  engine::Sprite block;
  engine::Sprite bullet;
  engine::Sprite coin;
  engine::Sprite icon;
  engine::Sprite glyph;
};

Art MakeArt(engine::TextureAtlas& atlas) {
  Art art;
  atlas.Pack(engine::Image(120, 120), art.block);
  atlas.Pack(engine::Image(16, 32), art.bullet);
  atlas.Pack(engine::Image(40, 40), art.coin);
  atlas.Pack(engine::Image(64, 64), art.icon);
  atlas.Commit();
  // Glyphs come from the text's own page.
  art.glyph.atlasPage = engine::TextureRegistry::Add(engine::Image(256, 256));
  art.glyph.width = 30;
  art.glyph.height = 40;
  art.glyph.uvMax = {0.1f, 0.15f};
  return art;
}

class HeavyScene {
 public:
  HeavyScene() : art_(MakeArt(atlas_)) {
    for (int i = 0; i < 400; ++i) {
      const engine::Vector3 at{-8.0f + static_cast<float>(i % 20) * 0.85f, 0.0f,
                               -15.0f + static_cast<float>(i / 20) * 1.5f};
      engine::GameObject& block = Add("block", at, art_.block, 0);
      engine::GameObject& text = engine_.GetScene().CreateObject("hp", &block);
      text.AddComponent<engine::SpriteRenderer>()->SetSprite(&art_.glyph);
      text.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(1);
      objects_.push_back(&text);
    }
    for (int i = 0; i < 500; ++i) Add("bullet", {random_.Range(-9, 9), 0.0f, random_.Range(-16, 16)}, art_.bullet, 2);
    for (int i = 0; i < 100; ++i) Add("coin", {random_.Range(-9, 9), 0.0f, random_.Range(-16, 16)}, art_.coin, 2);
    MakeCanvas();
  }

  void Build(engine::FrameBuilder& frame) const {
    frame.Begin({}, kAspect);
    for (const engine::GameObject* object : objects_) frame.Add(*object);
    frame.AddCanvas(canvas_);
    frame.Finish();
  }

 private:
  engine::GameObject& Add(const char* name, engine::Vector3 at, const engine::Sprite& sprite, int order) {
    engine::GameObject& object = engine_.GetScene().CreateObject(name);
    object.GetTransform().SetPosition(at);
    engine::SpriteRenderer& renderer = *object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&sprite);
    renderer.SetSortingOrder(order);
    objects_.push_back(&object);
    return object;
  }

  // A panel: its background, eleven rows of an icon and 17 glyphs, and a close button.
  void MakeCanvas() {
    const auto quad = [this](const engine::Sprite& sprite, float x, float y, float size) {
      canvas_.Add({sprite.atlasPage, {x, y}, {x + size, y + size}, sprite.uvMin, sprite.uvMax});
    };
    canvas_.Add({engine::kNoTexture, {40, 300}, {1040, 1700}, {0, 0}, {1, 1}, {0.1f, 0.1f, 0.2f, 0.9f}});
    for (int row = 0; row < 11; ++row) {
      const float y = 1550.0f - static_cast<float>(row) * 110.0f;
      quad(art_.icon, 80, y, 90);
      for (int letter = 0; letter < 17; ++letter) quad(art_.glyph, 200.0f + static_cast<float>(letter) * 45.0f, y, 40);
    }
    quad(art_.icon, 960, 1620, 60);
  }

  engine::Engine engine_;
  engine::TextureAtlas atlas_;
  Art art_;
  Lcg random_;
  std::vector<engine::GameObject*> objects_;
  engine::DrawList canvas_;
};

void BM_BuildHeavyFrame(benchmark::State& state) {
  const HeavyScene scene;
  engine::FrameBuilder frame;
  bench::MeasureAgainstFrameBudget(state, [&] {
    scene.Build(frame);
    benchmark::DoNotOptimize(frame.Vertices().data());
  });
  state.counters["draw_calls"] = frame.Stats().drawCalls;
  state.counters["sprites"] = frame.Stats().sprites;
  state.counters["quads"] = static_cast<double>(frame.Vertices().size() / 4);
}
BENCHMARK(BM_BuildHeavyFrame)->Unit(benchmark::kMicrosecond);

// The floor: writing as many vertices from a ready array, with nothing to gather or sort.
void BM_WriteSameVerticesBaseline(benchmark::State& state) {
  const HeavyScene scene;
  engine::FrameBuilder frame;
  scene.Build(frame);
  const std::vector<engine::Vertex> source = frame.Vertices();
  std::vector<engine::Vertex> target;
  bench::MeasureAgainstFrameBudget(state, [&] {
    target.clear();
    for (const engine::Vertex& v : source) target.push_back(v);
    benchmark::DoNotOptimize(target.data());
  });
}
BENCHMARK(BM_WriteSameVerticesBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
