// Toggles: a tap flips them, a group keeps one on, switching off only where the group allows it.
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Taps toggles on a headless canvas and compares the events they raise with an expected journal,
// so the order of changes is checked as well as the final state. MakeToggle gives a toggle an
// image to be hit on and a listener that appends "name.on" or "name.off" to changes. The journal
// keeps growing through a test, so a test that checks one step by itself clears it first.
class ToggleTest : public ::testing::Test {
 protected:
  Toggle& MakeToggle(const char* name, float x) {
    GameObject& widget = world.Widget(name, {x, 0}, {100, 100});
    widget.AddComponent<UiImage>();
    Toggle* toggle = widget.AddComponent<Toggle>();
    toggle->onValueChanged.AddListener(
        [this, name](bool on) { changes.push_back(std::string(name) + (on ? ".on" : ".off")); });
    return *toggle;
  }

  UiWorld world;
  Journal changes;
};

TEST_F(ToggleTest, ATapFlipsItAndShowsItsCheckmarkWhileOn) {
  Toggle& sound = MakeToggle("sound", 0);
  GameObject& check = world.Widget("check", {0, 0}, {50, 50}, &sound.GetGameObject());
  sound.SetCheckmark(&check);
  // The toggle starts off, so linking the checkmark is enough to hide it.
  EXPECT_FALSE(check.ActiveSelf());
  world.Tap({50, 50});
  EXPECT_TRUE(sound.IsOn());
  EXPECT_TRUE(check.ActiveSelf());
  world.Tap({50, 50});
  EXPECT_FALSE(check.ActiveSelf());
  sound.SetInteractable(false);
  world.Tap({50, 50});
  EXPECT_EQ(changes, (Journal{"sound.on", "sound.off"}));
}

TEST_F(ToggleTest, AGroupKeepsAtMostOneOnAndSwitchesOffOnlyWhenAllowed) {
  struct Case {
    bool allowSwitchOff;
    Journal afterTappingTheLitOneAgain;
    bool anyOnAtTheEnd;
  };
  const Case cases[] = {
      {false, {}, true},
      {true, {"b.off"}, false},
  };
  for (const Case& c : cases) {
    changes.clear();
    GameObject& holder = world.scene().CreateObject("tabs", &world.canvasObject);
    ToggleGroup* group = holder.AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(c.allowSwitchOff);
    Toggle& a = MakeToggle("a", 0);
    Toggle& b = MakeToggle("b", 200);
    // Switched on before it joins the group, which puts "a.on" first in the journal.
    a.SetIsOn(true);
    a.SetGroup(group);
    b.SetGroup(group);

    // Inside b, which spans x 200 to 300; the group switches a off before b reports on.
    world.Tap({250, 50});
    EXPECT_EQ(changes, (Journal{"a.on", "a.off", "b.on"})) << c.allowSwitchOff;
    EXPECT_EQ(group->ActiveToggle(), &b);
    changes.clear();
    world.Tap({250, 50});
    EXPECT_EQ(changes, c.afterTappingTheLitOneAgain) << c.allowSwitchOff;
    EXPECT_EQ(group->AnyTogglesOn(), c.anyOnAtTheEnd) << c.allowSwitchOff;
    world.scene().Destroy(holder);
    world.scene().Destroy(a.GetGameObject());
    world.scene().Destroy(b.GetGameObject());
    // The next case puts its toggles in the same places, so these must be gone by then.
    world.engine.StepFrame();
  }
}

}  // namespace
}  // namespace engine
