// Cost of the canvas each frame: drawing a screen of 100 buttons with labels (unchanged, so laid out
// once), the same with every label's text changing each frame, and the hit test pointer dispatch
// runs. Each figure is also printed as a share of the 16.67 ms frame budget, and drawing against a
// plain loop that writes the same quads straight into a draw list.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <benchmark/benchmark.h>

#include "bench/FrameBudget.h"

#include <string>
#include <vector>

namespace {

constexpr int kButtons = 100;

struct Screen {
  engine::Engine engine;
  engine::GameObject& root = engine.GetScene().CreateObject("Canvas");
  engine::Canvas& canvas = *root.AddComponent<engine::Canvas>();
  std::vector<engine::Text*> labels;

  Screen() {
    for (int i = 0; i < kButtons; ++i) {
      engine::GameObject& button = engine.GetScene().CreateObject("btn", &root);
      engine::RectTransform* rect = button.AddComponent<engine::RectTransform>();
      rect->SetAnchoredPosition(
          {static_cast<float>(i % 4) * 250.0f - 375.0f, static_cast<float>(i / 4) * 70.0f - 900.0f});
      rect->SetSizeDelta({240, 60});
      button.AddComponent<engine::UiImage>();
      button.AddComponent<engine::Button>();
      engine::GameObject& label = engine.GetScene().CreateObject("label", &button);
      engine::RectTransform* labelRect = label.AddComponent<engine::RectTransform>();
      labelRect->SetAnchorMin({0, 0});
      labelRect->SetAnchorMax({1, 1});
      labelRect->SetSizeDelta({0, 0});
      engine::Text* text = label.AddComponent<engine::Text>();
      text->SetFontSize(32);
      text->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
      text->SetText("Upgrade 123");
      labels.push_back(text);
    }
  }
};

void BM_HandWrittenQuads(benchmark::State& state) {
  Screen screen;
  engine::DrawList reference;
  screen.canvas.Build(reference);
  engine::DrawList list;
  bench::MeasureAgainstFrameBudget(state, [&] {
    list.Clear();
    for (const engine::Quad& quad : reference.Quads()) list.Add(quad);
    benchmark::ClobberMemory();
  });
  state.counters["quads"] = static_cast<double>(reference.Quads().size());
}
BENCHMARK(BM_HandWrittenQuads);

void BM_CanvasBuildUnchanged(benchmark::State& state) {
  Screen screen;
  engine::DrawList list;
  bench::MeasureAgainstFrameBudget(state, [&] {
    screen.canvas.Build(list);
    benchmark::ClobberMemory();
  });
  state.counters["quads"] = static_cast<double>(list.Quads().size());
}
BENCHMARK(BM_CanvasBuildUnchanged);

// Every label gets new text each frame: the layout is redone for all of them.
void BM_CanvasBuildAllTextsChanging(benchmark::State& state) {
  Screen screen;
  engine::DrawList list;
  int frame = 0;
  std::vector<std::string> texts;
  for (int i = 0; i < 10; ++i) texts.push_back("Gold " + std::to_string(1000 + i * 37));
  bench::MeasureAgainstFrameBudget(state, [&] {
    ++frame;
    for (engine::Text* label : screen.labels) label->SetText(texts[static_cast<size_t>(frame % 10)]);
    screen.canvas.Build(list);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_CanvasBuildAllTextsChanging);

void BM_PointerHitTest(benchmark::State& state) {
  Screen screen;
  float y = 0.0f;
  bench::MeasureAgainstFrameBudget(state, [&] {
    y = y > 1900.0f ? 0.0f : y + 7.0f;
    benchmark::DoNotOptimize(screen.canvas.Raycast({540.0f, y}));
  });
}
BENCHMARK(BM_PointerHitTest);

}  // namespace

BENCHMARK_MAIN();
