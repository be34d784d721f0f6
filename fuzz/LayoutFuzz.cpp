// Screen layouts: the reader takes any text (a document, or an error with its line), and the builder
// makes a screen from whatever the reader accepts.
#include "fuzz/FuzzWorld.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/LayoutDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = fuzz::World();
  static engine::GameObject& canvas = [&engine]() -> engine::GameObject& {
    engine::GameObject& object = engine.GetScene().CreateObject("Canvas");
    object.AddComponent<engine::Canvas>();
    return object;
  }();
  const std::string_view text = fuzz::Text(data, size);
  const engine::XmlDocument document = engine::LayoutDocument::Parse(text);
  FUZZ_CHECK(document.root.has_value() == document.error.empty());
  if (engine::GameObject* screen = engine::UiLayout::BuildFromText(text, "View_fuzzed", canvas)) {
    engine.GetScene().Destroy(*screen);
  }
  engine.GetScene().FlushDestroys();
  return 0;
}
