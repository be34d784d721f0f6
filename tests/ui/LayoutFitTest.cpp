// Every screen, shown by itself in each language: each text it shows fits inside its widget, and
// no text runs into another text or into a picture that is not its own background.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_main.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/ui/ScreenWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// What a shown widget puts on the screen: a text's ink (its laid-out lines where its alignment puts
// them) or a picture's rectangle, in drawing order.
struct Mark {
  std::string where;
  const engine::GameObject* widget;
  engine::Rect rect;
  bool text;
  float alpha = 1.0f;
};

engine::Rect InkOf(engine::Text& text, const engine::Rect& area) {
  const float width = std::min(text.PreferredWidth(), area.Width());
  const float height = std::min(text.PreferredHeight(), area.Height());
  float x = area.min.x;
  if (text.Horizontal() == engine::HorizontalAlignment::Center) x += (area.Width() - width) * 0.5f;
  if (text.Horizontal() == engine::HorizontalAlignment::Right) x = area.max.x - width;
  float y = area.max.y - height;
  if (text.Vertical() == engine::VerticalAlignment::Middle) y = area.min.y + (area.Height() - height) * 0.5f;
  if (text.Vertical() == engine::VerticalAlignment::Bottom) y = area.min.y;
  return {{x, y}, {x + width, y + height}};
}

void CollectMarks(engine::GameObject& widget, const std::string& path, std::vector<Mark>& marks) {
  if (!widget.ActiveInHierarchy()) return;
  const engine::Rect area = engine::RectTransform::PlacementOf(widget).rect;
  if (engine::Text* text = widget.GetComponent<engine::Text>(); text != nullptr && !text->GetText().empty()) {
    marks.push_back({path, &widget, InkOf(*text, area), true});
  } else if (const engine::Graphic* picture = widget.GetComponent<engine::Graphic>();
             picture != nullptr && picture->GetColor().a > 0.0f) {
    marks.push_back({path, &widget, area, false, picture->GetColor().a});
  }
  for (int i = 0; i < widget.GetTransform().ChildCount(); ++i) {
    engine::GameObject& child = widget.GetTransform().GetChild(i)->GetGameObject();
    CollectMarks(child, path + "/" + child.Name(), marks);
  }
}

bool Above(const engine::GameObject& widget, const engine::GameObject& other) {
  for (const engine::Transform* t = other.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    if (&t->GetGameObject() == &widget) return true;
  }
  return false;
}

bool Meet(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
         b.min.y + kSlack < a.max.y;
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
  return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
         outer.max.x + kSlack >= inner.max.x && outer.max.y + kSlack >= inner.max.y;
}

// A text under a picture drawn over it that holds it whole is hidden, not run into (a toggle's
// off label under its on state).
bool Hidden(const std::vector<Mark>& marks, size_t text) {
  for (size_t j = text + 1; j < marks.size(); ++j) {
    const Mark& over = marks[j];
    if (!over.text && !Above(*marks[text].widget, *over.widget) && Holds(over.rect, marks[text].rect)) return true;
  }
  return false;
}

// A text meets another text, a picture drawn over it, or a picture under it that does not hold it
// whole (a background holds its texts; a picture cut by a text is an icon run into).
void CollectOverlaps(const std::vector<Mark>& marks, std::vector<std::string>& found) {
  for (size_t i = 0; i < marks.size(); ++i) {
    if (!marks[i].text || Hidden(marks, i)) continue;
    for (size_t j = 0; j < marks.size(); ++j) {
      const Mark& text = marks[i];
      const Mark& other = marks[j];
      if (i == j || !Meet(text.rect, other.rect)) continue;
      if (Above(*other.widget, *text.widget) || Above(*text.widget, *other.widget)) continue;
      if (other.text && (j < i || Hidden(marks, j))) continue;  // each pair of texts once
      const bool background = !other.text && j < i && Holds(other.rect, text.rect);
      if (!background) found.push_back(text.where + " meets " + other.where);
    }
  }
}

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

// A button's label keeps clear of the button's sides.
constexpr float kLabelMargin = 8.0f;

void CollectCrampedLabels(const std::vector<Mark>& marks, std::vector<std::string>& found) {
  for (const Mark& mark : marks) {
    if (!mark.text) continue;
    const engine::Transform* parent = mark.widget->GetTransform().Parent();
    if (parent == nullptr || parent->GetGameObject().GetComponent<engine::Button>() == nullptr) continue;
    const engine::Rect button = engine::RectTransform::PlacementOf(parent->GetGameObject()).rect;
    if (mark.rect.min.x < button.min.x + kLabelMargin || mark.rect.max.x > button.max.x - kLabelMargin) {
      found.push_back(mark.where + " touches its button's sides");
    }
  }
}

// World units from the ship's centre to its saw gear's rim.
constexpr float kShipReach = 1.3f;

// A close button's touch area: 48 dp on a 412 dp wide phone, in reference pixels.
constexpr float kCloseTouch = 126.0f;

void CollectSmallCloseButtons(engine::GameObject& widget, const std::string& path, std::vector<std::string>& found) {
  std::string name = widget.Name();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.find("close") != std::string::npos && widget.GetComponent<engine::Button>() != nullptr) {
    const engine::Vector2 size = engine::RectTransform::PlacementOf(widget).size;
    if (size.x < kCloseTouch || size.y < kCloseTouch) found.push_back(path);
  }
  for (int i = 0; i < widget.GetTransform().ChildCount(); ++i) {
    engine::GameObject& child = widget.GetTransform().GetChild(i)->GetGameObject();
    CollectSmallCloseButtons(child, path + "/" + child.Name(), found);
  }
}

class LayoutFit : public ::testing::TestWithParam<engine::SystemLanguage> {};

TEST_P(LayoutFit, EveryTextOfEveryScreenFitsItsWidget) {
  engine::TempFolder data;
  engine::EngineOptions options;
  options.dataFolder = data.Path();
  options.language = GetParam();
  engine::Engine engine(options);
  BuildScreens();
  engine.StepFrame();
  engine::Transform& screens = UIMananger::Instance()->GetTransform();
  std::vector<Overflow> found;
  std::vector<std::string> overlaps;
  std::vector<std::string> smallCloses;
  for (int i = 0; i < screens.ChildCount(); ++i) {
    for (int j = 0; j < screens.ChildCount(); ++j) screens.GetChild(j)->GetGameObject().SetActive(false);
    engine::GameObject& screen = screens.GetChild(i)->GetGameObject();
    screen.SetActive(true);
    engine.StepFrame();
    engine.StepFrame();
    CollectOverflows(screen, screen.Name(), found);
    std::vector<Mark> marks;
    CollectMarks(screen, screen.Name(), marks);
    CollectOverlaps(marks, overlaps);
    CollectCrampedLabels(marks, overlaps);
    CollectSmallCloseButtons(screen, screen.Name(), smallCloses);
  }
  for (const Overflow& overflow : found) ADD_FAILURE() << overflow.where << ": \"" << overflow.text << "\" overflows";
  for (const std::string& overlap : overlaps) ADD_FAILURE() << overlap;
  for (const std::string& close : smallCloses) ADD_FAILURE() << close << ": a close button under 126 pixels square";
}

// The ship on the main screen, as the canvas sees it: its saw gear's square.
engine::Rect ShipMark() {
  const Player* const ship = PlayerManager::Instance()->player.Get();
  const engine::Vector3 at = ship->GetTransform().Position();
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vector2 centre = camera.WorldToCanvasPoint(at);
  const float reach = camera.WorldToCanvasPoint(at + engine::Vector3{kShipReach, 0.0f, 0.0f}).x - centre.x;
  return {{centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}};
}

TEST_P(LayoutFit, WithEitherPanelOpenNothingRunsIntoTheShipTheIconsOrTheStrip) {
  engine::TempFolder data;
  engine::EngineOptions options;
  options.dataFolder = data.Path();
  options.language = GetParam();
  engine::Engine engine(options);
  BuildScreens();
  engine.StepFrame();
  UIMananger& ui = *UIMananger::Instance();
  for (int i = 0; i < ui.GetTransform().ChildCount(); ++i)
    ui.GetTransform().GetChild(i)->GetGameObject().SetActive(false);
  ui.view_main->Show();
  engine.RunSeconds(1.0);
  // The idle-income bar stays on behind the weapon panel, whose background covers it.
  const struct {
    const char* panel;
    engine::Toggle* toggle;
    std::string_view covered;
  } panels[] = {{"ship", ui.view_main->bt_plane.Get(), ""},
                {"weapons", ui.view_main->bt_wuQi.Get(), "View_main/riChangShouYi"}};
  for (const auto& panel : panels) {
    ASSERT_NE(panel.toggle, nullptr) << panel.panel;
    panel.toggle->SetIsOn(true);
    engine.RunSeconds(2.0);  // the strip and the ship have moved
    std::vector<Mark> marks;
    CollectMarks(ui.view_main->GetGameObject(), "View_main", marks);
    if (!panel.covered.empty()) {
      std::erase_if(marks, [&](const Mark& mark) { return mark.where.starts_with(panel.covered); });
    }
    std::vector<std::string> overlaps;
    CollectOverlaps(marks, overlaps);
    const engine::Rect ship = ShipMark();
    for (const Mark& mark : marks) {
      if (Meet(ship, mark.rect) && !Holds(mark.rect, ship)) overlaps.push_back(mark.where + " meets the ship");
    }
    for (const std::string& overlap : overlaps) ADD_FAILURE() << panel.panel << " panel: " << overlap;
  }
}

// A pop-up's texts over the main screen never land on the main screen's own texts, which show
// through its dimmer.
TEST_P(LayoutFit, APopUpsTextsKeepOffTheMainScreensTexts) {
  engine::TempFolder data;
  engine::EngineOptions options;
  options.dataFolder = data.Path();
  options.language = GetParam();
  engine::Engine engine(options);
  BuildScreens();
  engine.StepFrame();
  UIMananger& ui = *UIMananger::Instance();
  engine::Transform& screens = ui.GetTransform();
  std::vector<std::string> overlaps;
  for (int i = 0; i < screens.ChildCount(); ++i) {
    engine::GameObject& popUp = screens.GetChild(i)->GetGameObject();
    const std::string name = popUp.Name();
    // The full screens, and the overlay that only ever dims a level.
    if (name == "View_main" || name == "View_game" || name == "View_over" || name == "View_logo" ||
        name == "View_gameblack") {
      continue;
    }
    for (int j = 0; j < screens.ChildCount(); ++j) screens.GetChild(j)->GetGameObject().SetActive(false);
    ui.view_main->Show();
    popUp.SetActive(true);
    engine.StepFrame();
    engine.StepFrame();
    if (!popUp.ActiveSelf()) continue;  // it closed itself
    std::vector<Mark> under;
    CollectMarks(ui.view_main->GetGameObject(), "View_main", under);
    std::vector<Mark> over;
    CollectMarks(popUp, name, over);
    // Where the two meet under one of the pop-up's solid pictures, the main screen's text is out of sight.
    const auto covered = [&over](const engine::Rect& meeting) {
      return std::any_of(over.begin(), over.end(),
                         [&meeting](const Mark& m) { return !m.text && m.alpha >= 0.9f && Holds(m.rect, meeting); });
    };
    for (const Mark& top : over) {
      if (!top.text) continue;
      for (const Mark& below : under) {
        if (below.text && Meet(top.rect, below.rect) && !covered(top.rect.Intersect(below.rect))) {
          overlaps.push_back(top.where + " lands on " + below.where);
        }
      }
    }
  }
  for (const std::string& overlap : overlaps) ADD_FAILURE() << overlap;
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutFit,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::ChineseSimplified),
                         [](const auto& instance) {
                           return instance.param == engine::SystemLanguage::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace game::ui_test
