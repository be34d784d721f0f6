// Every screen, shown by itself in each language: each text it shows fits inside its widget.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameScene.h"
#include "game/ui/UIMananger.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::ui_test {
namespace {

// Glyph edges may stand a pixel beyond the advance the layout measures.
constexpr float kSlack = 2.0f;

struct Overflow {
  std::string where;
  std::string text;
};

void CollectOverflows(engine::GameObject& widget, const std::string& path, std::vector<Overflow>& found) {
  if (!widget.ActiveInHierarchy()) return;
  if (engine::Text* text = widget.GetComponent<engine::Text>(); text != nullptr && !text->GetText().empty()) {
    const engine::Vector2 area = engine::RectTransform::PlacementOf(widget).size;
    if (text->PreferredWidth() > area.x + kSlack || text->PreferredHeight() > area.y + kSlack) {
      found.push_back({path, text->GetText()});
    }
  }
  for (int i = 0; i < widget.GetTransform().ChildCount(); ++i) {
    engine::GameObject& child = widget.GetTransform().GetChild(i)->GetGameObject();
    CollectOverflows(child, path + "/" + child.Name(), found);
  }
}

class LayoutFit : public ::testing::TestWithParam<engine::SystemLanguage> {};

TEST_P(LayoutFit, EveryTextOfEveryScreenFitsItsWidget) {
  engine::TempFolder data;
  engine::EngineOptions options;
  options.dataFolder = data.Path();
  options.language = GetParam();
  engine::Engine engine(options);
  GameScene::RegisterResources();
  GameScene::Build();
  engine.StepFrame();
  engine::Transform& screens = UIMananger::Instance()->GetTransform();
  std::vector<Overflow> found;
  for (int i = 0; i < screens.ChildCount(); ++i) {
    for (int j = 0; j < screens.ChildCount(); ++j) screens.GetChild(j)->GetGameObject().SetActive(false);
    engine::GameObject& screen = screens.GetChild(i)->GetGameObject();
    screen.SetActive(true);
    engine.StepFrame();
    engine.StepFrame();
    CollectOverflows(screen, screen.Name(), found);
  }
  for (const Overflow& overflow : found) ADD_FAILURE() << overflow.where << ": \"" << overflow.text << "\" overflows";
  engine::Resources::ClearRegistrations();
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutFit,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::ChineseSimplified),
                         [](const auto& instance) { return instance.param == engine::SystemLanguage::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace game::ui_test
