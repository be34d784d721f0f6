// Screens from layout files: widgets, their attributes and links, binding by name, and the errors a
// broken or mistyped layout gives.
#include "engine/ui/UiLayout.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/TempAssetRoot.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Builds screens from XML written to a temporary asset folder, then checks the widgets, the links
// between them and the exact lines logged. The fixture writes this screen out as View_test, and
// the tests build it at once or hidden and look widgets up by name or by a path such as
// btn_start/label. The tests of broken input write small files of their own, where line breaks
// matter because the expected messages carry line numbers. LogCapture goes up just before the step
// under test, so that its lines belong to that step.
constexpr std::string_view kMainScreen = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- the start screen -->
<screen name="View_test">
  <widget name="btn_start" type="Button" anchorMin="0.5,0" anchorMax="0.5,0" pivot="0.5,0" pos="0,200" size="600,180" sprite="Image/btn">
    <widget name="label" type="Text" anchorMin="0,0" anchorMax="1,1" size="0,0" text="Start &amp; go &#x4E2D;" fontSize="64"
            align="top right" color="#ff8000" outlineColor="#000000" outlineWidth="2"/>
  </widget>
  <widget name="hp" type="Image" imageType="filled" fillMethod="radial" fillOrigin="top" fillAmount="0.25" active="false"/>
  <widget name="tabs" type="ToggleGroup">
    <widget name="tab_a" type="Toggle" group="tabs" isOn="true" checkmark="mark">
      <widget name="mark" type="Image"/>
    </widget>
    <widget name="tab_b" type="Toggle" group="tabs" pos="200,0"/>
  </widget>
  <widget name="shop" type="ScrollList" anchorMin="0,0" anchorMax="1,0" pivot="0.5,0" pos="0,600" size="0,800" itemSize="200" spacing="0">
    <item name="cell" type="Image">
      <widget name="title" type="Text"/>
    </item>
  </widget>
</screen>
)";

class UiLayoutTest : public ::testing::Test {
 protected:
  // The sprite has to be registered before a test builds the screen, since a sprite name that
  // can't be found is logged as an error and the main test expects an empty log.
  UiLayoutTest() {
    Sprite button;
    button.atlasPage = 3;
    Resources::RegisterSprite("Image/btn", button);
    assets.Write("UI/View_test.xml", kMainScreen);
  }

  TempAssetRoot assets;
  UiWorld world;
};

TEST_F(UiLayoutTest, BuildsTheScreensWidgetsWithTheirAttributesAndLinks) {
  LogCapture capture;
  GameObject* screen = UiLayout::Build("View_test", world.canvasObject);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
  EXPECT_EQ(screen->Name(), "View_test");

  // The canvas is 1080 wide, so the anchor and pivot at 0.5 put the button's centre at x 540: 540
  // - 300 = 240 to 540 + 300 = 840. Its bottom is at 200 and its top at 200 + 180 = 380.
  const Rect button = RectTransform::PlacementOf(*UiLayout::FindObject(*screen, "btn_start")).rect;
  EXPECT_EQ(button, (Rect{{240, 200}, {840, 380}}));
  EXPECT_EQ(UiLayout::Find<UiImage>(*screen, "btn_start")->GetSprite().atlasPage, 3);
  Text* label = UiLayout::Find<Text>(*screen, "btn_start/label");
  ASSERT_NE(label, nullptr);
  // The XML entities arrive decoded: &amp; as an ampersand and &#x4E2D; as the Chinese character.
  EXPECT_EQ(label->GetText(), "Start & go \u4e2d");
  EXPECT_EQ(label->FontSize(), 64);
  EXPECT_EQ(label->Horizontal(), HorizontalAlignment::Right);
  EXPECT_EQ(label->Vertical(), VerticalAlignment::Top);
  // The green of #ff8000 is hex 80, which is 128 of 255.
  EXPECT_FLOAT_EQ(label->GetColor().g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(label->OutlineWidth(), 2.0f);

  UiImage* hp = UiLayout::Find<UiImage>(*screen, "hp");
  EXPECT_FALSE(hp->GetGameObject().ActiveSelf());
  EXPECT_EQ(hp->GetFillMethod(), FillMethod::Radial360);
  EXPECT_EQ(hp->GetFillOrigin(), FillOrigin::kRadialTop);
  EXPECT_FLOAT_EQ(hp->FillAmount(), 0.25f);

  Toggle* a = UiLayout::Find<Toggle>(*screen, "tab_a");
  Toggle* b = UiLayout::Find<Toggle>(*screen, "tab_b");
  // The group attribute names a widget opened before the toggles, the checkmark one that comes
  // after its toggle's own tag; both kinds of link must hold once Build returns.
  EXPECT_EQ(a->Group(), UiLayout::Find<ToggleGroup>(*screen, "tabs"));
  EXPECT_EQ(b->Group(), a->Group());
  EXPECT_TRUE(UiLayout::FindObject(*screen, "mark")->ActiveSelf());
  b->SetIsOn(true);
  EXPECT_FALSE(a->IsOn());
  EXPECT_FALSE(UiLayout::FindObject(*screen, "mark")->ActiveSelf());

  ScrollList* shop = UiLayout::Find<ScrollList>(*screen, "shop");
  shop->SetItemCount(10);
  // Four rows of 200 fill the height of 800, and a list scrolled by part of a row shows pieces of
  // five.
  EXPECT_EQ(shop->PoolSize(), 5);
  EXPECT_NE(UiLayout::Find<Text>(*screen, "shop/cell/title"), nullptr);

  int clicks = 0;
  UiLayout::Find<Button>(*screen, "btn_start")->onClick.AddListener([&clicks] { ++clicks; });
  // Inside the button's rect worked out above, x 240 to 840 and y 200 to 380.
  world.Tap({540, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiLayoutTest, AMissingWidgetIsAnErrorNamingTheScreenAndTheWidget) {
  GameObject* screen = UiLayout::Build("View_test", world.canvasObject);
  // Started after Build, so it holds just what the lookups log.
  LogCapture capture;
  EXPECT_EQ(UiLayout::Find<Button>(*screen, "btn_stop"), nullptr);
  EXPECT_TRUE(capture.Contains("View_test: no widget 'btn_stop'"));
  EXPECT_EQ(UiLayout::Find<Text>(*screen, "btn_start/caption"), nullptr);
  EXPECT_TRUE(capture.Contains("View_test: no widget 'btn_start/caption'"));
  // The button's label child has a Text, but a lookup checks the named widget itself and doesn't
  // search below it.
  EXPECT_EQ(UiLayout::Find<Text>(*screen, "btn_start"), nullptr);
  EXPECT_TRUE(capture.Contains("View_test: widget 'btn_start' has no engine::Text"));
}

TEST_F(UiLayoutTest, BadAttributesAreLoggedWithFileAndLineAndTheRestStillBuilds) {
  struct Case {
    const char* widget;
    const char* logged;
  };
  const Case cases[] = {
      {R"(<widget name="t" type="Text" fontSize="big"/>)", "UI/View_bad.xml:2: bad fontSize 'big' on widget 't'"},
      {R"(<widget name="t" type="Text" colour="#ffffff"/>)",
       "UI/View_bad.xml:2: unknown attribute 'colour' on widget 't'"},
      {R"(<widget name="b" type="Button" fontSize="40"/>)",
       "UI/View_bad.xml:2: 'fontSize' does not apply to Button widget 'b'"},
      {R"(<widget name="w" type="Slider"/>)", "UI/View_bad.xml:2: unknown widget type 'Slider'"},
      {R"(<widget name="i" type="Image" sprite="Image/none"/>)",
       "UI/View_bad.xml:2: no sprite 'Image/none' for widget 'i'"},
      {R"(<widget name="i" type="Image" pos="1;2"/>)", "UI/View_bad.xml:2: bad pos '1;2' on widget 'i'"},
      {R"(<widget name="t" type="Toggle" group="nowhere"/>)", "UI/View_bad.xml:2: no toggle group 'nowhere'"},
  };
  for (const Case& c : cases) {
    assets.Write(
        "UI/View_bad.xml",
        fmt::format("<screen>\n  {}\n  <widget name=\"ok\" type=\"Text\" text=\"fine\"/>\n</screen>\n", c.widget));
    LogCapture capture;
    GameObject* screen = UiLayout::Build("View_bad", world.canvasObject);
    ASSERT_NE(screen, nullptr) << c.widget;
    // One mistake gives one line, with no follow-up errors from the same widget.
    EXPECT_EQ(capture.Lines().size(), 1u) << c.widget;
    EXPECT_TRUE(capture.Contains(c.logged))
        << c.widget << " logged: " << (capture.Lines().empty() ? "" : capture.Lines()[0].text);
    EXPECT_EQ(UiLayout::Find<Text>(*screen, "ok")->GetText(), "fine");
  }
}

TEST_F(UiLayoutTest, AnAttributeOfTheGamesOwnGoesToItsHandlerAndABadValueIsLogged) {
  std::vector<std::string> seen;
  // The handler gets the widget and the raw attribute text; returning false makes the layout log
  // the value as bad, with file and line.
  UiLayout::AddAttribute("note", [&seen](GameObject& widget, std::string_view value) {
    seen.push_back(widget.Name() + "=" + std::string(value));
    return value != "bad";
  });
  assets.Write("UI/View_note.xml",
               "<screen>\n  <widget name=\"a\" note=\"hello\"/>\n  <widget name=\"b\" note=\"bad\"/>\n</screen>\n");
  LogCapture capture;
  ASSERT_NE(UiLayout::Build("View_note", world.canvasObject), nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"a=hello", "b=bad"}));
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.Contains("UI/View_note.xml:3: bad note 'bad' on widget 'b'"));
  // The handler is registered through a static call and the first one refers to the local seen, so
  // it's replaced before seen goes away.
  UiLayout::AddAttribute("note", [](GameObject&, std::string_view) { return true; });
}

TEST_F(UiLayoutTest, AMissingOrBrokenFileIsLoggedAndBuildsNothing) {
  std::string deep = "<screen>\n";
  for (int i = 0; i < 100000; ++i) deep += "<widget name=\"w\">";
  for (int i = 0; i < 100000; ++i) deep += "</widget>";
  deep += "</screen>\n";
  struct Case {
    const char* file;
    const char* text;
    const char* logged;
  };
  // The case without a file has to come first, because the others write the very file it expects
  // to be absent.
  const Case cases[] = {
      {nullptr, nullptr, "UI/View_gone.xml: layout not found"},
      {"UI/View_gone.xml", "<screen>\n  <widget name=\"a\">\n</screen>\n",
       "UI/View_gone.xml:3: Start-end tags mismatch"},
      {"UI/View_gone.xml", "<screen>\n  <widget name=\"a />\n</screen>\n",
       "UI/View_gone.xml:2: Error parsing element attribute"},
      {"UI/View_gone.xml", "<panel/>\n", "UI/View_gone.xml:1: the root element must be <screen>"},
      {"UI/View_gone.xml", deep.c_str(), "UI/View_gone.xml:2: elements nested deeper than 256"},
  };
  for (const Case& c : cases) {
    if (c.file != nullptr) assets.Write(c.file, c.text);
    LogCapture capture;
    // A failed build must leave no half-made objects in the scene. BuildHidden has to report the
    // broken file straight away too, not when the screen is first shown.
    const int objects = world.scene().ObjectCount();
    EXPECT_EQ(UiLayout::Build("View_gone", world.canvasObject), nullptr) << c.logged;
    EXPECT_EQ(UiLayout::BuildHidden("View_gone", world.canvasObject), nullptr) << c.logged;
    EXPECT_TRUE(capture.Contains(c.logged)) << (capture.Lines().empty() ? "" : capture.Lines()[0].text);
    EXPECT_EQ(world.scene().ObjectCount(), objects);
  }
}

// Wakes as a screen's own component does, adding a component of its own to a widget.
struct Woken : Component {
  Woken(std::vector<std::string>& into, std::string who) : log(into), name(std::move(who)) {}
  void Awake() override {
    // Runs while the screen is waking and uses the found label unchecked, so the widgets must
    // exist before the screen is activated.
    if (name == "screen")
      GetGameObject().GetTransform().Find("btn_start/label")->GetGameObject().AddComponent<Woken>(log, "label");
    // Logged after the label's component is added: if that component woke inside AddComponent,
    // "label" would come before "screen".
    log.push_back(name);
  }
  std::vector<std::string>& log;
  std::string name;
};

TEST_F(UiLayoutTest, HiddenScreenMakesItsWidgetsWhenFirstShownOrAskedForAndTheyWakeAfterIt) {
  struct Case {
    bool askFirst;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.askFirst);
    LogCapture capture;
    GameObject* screen = UiLayout::BuildHidden("View_test", world.canvasObject);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(screen->GetTransform().ChildCount(), 0);
    std::vector<std::string> log;
    // The screen is inactive, so this doesn't wake until SetActive below.
    screen->AddComponent<Woken>(log, "screen");
    if (c.askFirst) {
      // Asking for a widget makes the widgets while the screen is still hidden.
      EXPECT_NE(UiLayout::Find<Text>(*screen, "btn_start/label"), nullptr);
    }

    // When a lookup has already made the widgets, this second request must do no harm.
    UiLayout::MakeWidgets(*screen);
    screen->SetActive(true);

    EXPECT_EQ(log, (std::vector<std::string>{"screen", "label"}));
    EXPECT_EQ(UiLayout::Find<Toggle>(*screen, "tab_b")->Group(), UiLayout::Find<ToggleGroup>(*screen, "tabs"));
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
    // Hiding and showing again must not wake anything a second time, so the log stays at two
    // entries.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(log.size(), 2u);
  }
}

}  // namespace
}  // namespace engine
