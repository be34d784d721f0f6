// Pointer dispatch: the topmost catching widget gets the events, hidden ones get none, a click needs
// the release over the pressed widget, hover enter/exit, drags, and whether the pointer is over UI.
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Builds widgets whose listeners write "name.event" entries into one shared journal, in the order
// the events arrive. Comparing whole journals therefore checks the order of events and the absence
// of extra ones, not just that the expected ones came.
class PointerTest : public ::testing::Test {
 protected:
  // An image that listens, like a screen's widget with a UIEventListener on it.
  GameObject& Listening(std::string name, Vector2 corner, Vector2 size, GameObject* parent = nullptr) {
    GameObject& widget = world.Widget(std::move(name), corner, size, parent);
    // The image is what catches the pointer; the listener only hears about it. An image with its
    // raycast target switched off lets the pointer through.
    widget.AddComponent<UiImage>();
    widget.AddComponent<Listener>(journal);
    return widget;
  }
  Journal Only(std::string_view event) const {
    Journal picked;
    for (const std::string& entry : journal) {
      // Matches by ending and case: "Drag" picks beginDrag and endDrag but not the lower-case
      // drag.
      if (entry.ends_with(event)) picked.push_back(entry);
    }
    return picked;
  }

  UiWorld world;
  Journal journal;
};

TEST_F(PointerTest, TheTopmostWidgetThatCatchesThePointerGetsTheTap) {
  Listening("back", {0, 0}, {1080, 1920});
  GameObject& front = Listening("front", {100, 100}, {400, 400});
  GameObject& label = world.Widget("label", {50, 50}, {100, 100}, &front);
  label.AddComponent<Text>();  // catches the pointer, listens to nothing: the button behind it gets the tap
  Listening("later", {300, 300}, {400, 400});
  Listening("hidden", {100, 1000}, {400, 400}).SetActive(false);
  world.Widget("glass", {600, 100}, {400, 400}).AddComponent<UiImage>()->SetRaycastTarget(false);

  struct Case {
    Vector2 at;
    const char* clicked;
  };
  // front spans 100 to 500 on both axes and its label 150 to 250, so (200, 200) lands on the label
  // and the click goes up to front. (450, 450) lies in both front and later, and the one created
  // later is on top. The last two points lie on the hidden widget and the glass, which both let
  // the tap fall through to back.
  const Case cases[] = {
      {{120, 120}, "front.click"}, {{200, 200}, "front.click"}, {{450, 450}, "later.click"},
      {{300, 1100}, "back.click"}, {{700, 200}, "back.click"},
  };
  for (const Case& c : cases) {
    journal.clear();
    world.Tap(c.at);
    EXPECT_EQ(Only(".click"), Journal{c.clicked}) << c.at.x << "," << c.at.y;
  }
}

TEST_F(PointerTest, AClickNeedsTheReleaseOverTheWidgetThePressBeganOn) {
  Listening("a", {0, 0}, {200, 200});
  Listening("b", {300, 0}, {200, 200});
  world.Press({100, 100});
  world.Move({105, 100});  // within the drag threshold
  world.Release({105, 100});
  EXPECT_EQ(journal, (Journal{"a.enter", "a.down", "a.up", "a.click"}));

  journal.clear();
  world.Press({100, 100});
  world.Move({400, 100});
  world.Release({400, 100});
  // There is no a.enter because the pointer never left a after the first click. On release the
  // pressed widget gets the up, the widget under the pointer gets the drop, and endDrag comes
  // last. No click follows, as the release is not over a.
  EXPECT_EQ(journal, (Journal{"a.down", "a.exit", "b.enter", "a.beginDrag", "a.drag", "a.up", "b.drop", "a.endDrag"}));
}

TEST_F(PointerTest, EnterAndExitFollowTheWidgetUnderThePointer) {
  Listening("a", {0, 0}, {200, 200});
  Listening("b", {300, 0}, {200, 200});
  world.Move({100, 100});
  // Moves within the same widget, so it must add nothing to the journal.
  world.Move({150, 100});
  world.Move({400, 100});
  world.Move({800, 800});
  EXPECT_EQ(journal, (Journal{"a.enter", "a.exit", "b.enter", "b.exit"}));
}

TEST_F(PointerTest, AHoveredWidgetThatHidesUnderAStillPointerPassesTheHoverOn) {
  Listening("under", {0, 0}, {500, 500});
  GameObject& over = Listening("over", {0, 0}, {200, 200});
  world.Move({100, 100});
  world.engine.StepFrame();  // the pointer rests: nothing new
  over.SetActive(false);
  world.engine.StepFrame();
  // There is no over.exit: a hidden widget gets no events, not even the one that would close its
  // hover. No pointer event came in either, so the frame step itself has to look again at what
  // lies under the pointer.
  EXPECT_EQ(journal, (Journal{"over.enter", "under.enter"}));
}

TEST_F(PointerTest, ADragOverAListItemScrollsTheListAndCancelsTheItemsClick) {
  GameObject& listObject = world.Widget("list", {0, 0}, {1080, 1000});
  ScrollList* list = listObject.AddComponent<ScrollList>();
  list->SetItemSize(200);
  list->SetItemBuilder([this](GameObject& item) {
    item.AddComponent<UiImage>();
    item.AddComponent<Listener>(journal);
  });
  list->SetItemCount(20);
  // The first item is at the top of the list, from y = 800 to 1000.
  world.Press({500, 900});  // on the first item
  world.Move({500, 1000});
  // Already above the list, which ends at y = 1000, but the drag goes on while the press is held.
  // From 900 to 1200 the content follows by the full 300.
  world.Move({500, 1200});
  world.engine.RunSeconds(0.2);  // held still: no glide after the release
  world.Release({500, 1200});
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 300.0f);
  EXPECT_EQ(Only(".click"), Journal{});
  // The press did begin on the item, so it still gets its up even though its click is cancelled.
  EXPECT_EQ(Only(".up"), Journal{"item.up"});
  EXPECT_EQ(Only("Drag"), Journal{});  // the drag went to the list, not the item
}

TEST_F(PointerTest, PointerIsOverUiOnAWidgetAndWhileHoldingAPressThatBeganOnOne) {
  Listening("panel", {0, 0}, {500, 500});
  struct Step {
    void (UiWorld::*act)(Vector2);
    Vector2 at;
    bool overUi;
  };
  // Each step starts from the state the one before left, so their order matters. Moving to (800,
  // 800) is not over UI when nothing is pressed, but is while the press that began on the panel is
  // held; the release ends that.
  const Step steps[] = {
      {&UiWorld::Move, {100, 100}, true},     {&UiWorld::Move, {800, 800}, false}, {&UiWorld::Press, {800, 800}, false},
      {&UiWorld::Release, {800, 800}, false}, {&UiWorld::Press, {100, 100}, true}, {&UiWorld::Move, {800, 800}, true},
      {&UiWorld::Release, {800, 800}, false},
  };
  for (const Step& step : steps) {
    (world.*step.act)(step.at);
    EXPECT_EQ(world.canvas.IsPointerOverUi(), step.overUi) << step.at.x;
  }
}

TEST(Button, ClicksWhenInteractableAndTintsItsImageWhilePressedOrDisabled) {
  UiWorld world;
  GameObject& widget = world.Widget("start", {0, 0}, {200, 200});
  UiImage* image = widget.AddComponent<UiImage>();
  Button* button = widget.AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });

  world.Press({100, 100});
  // Only compared with full brightness, so the exact pressed and disabled tints can change without
  // breaking the test.
  EXPECT_LT(image->Tint().r, 1.0f);
  world.Release({100, 100});
  EXPECT_EQ(image->Tint(), Color::White());
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  // A disabled button has to ignore the whole press and release, so the count stays at 1.
  world.Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(image->Tint().a, 1.0f);
}

}  // namespace
}  // namespace engine
