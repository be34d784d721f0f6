// The bots' kept widget lookups: the same answer as a fresh lookup after the screen changes.
#include "WidgetLookup.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <functional>

namespace app {
namespace {

// The members are initialised in declaration order, so the scene must come first, then root, panel
// and button, since each one is parented to the one before it. Reordering them would hand Child an
// object that does not exist yet.
struct Screen {
  engine::Scene& scene;
  engine::GameObject& root = scene.CreateObject("view_main");
  engine::GameObject& panel = Child(root, "viewPlane");
  engine::GameObject& button = Child(panel, "bt_atk_up");

  engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = scene.CreateObject(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
  }
};

TEST(WidgetLookup, AKeptAnswerFollowsWhatAFreshLookupFinds) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> change;
  };
  const Case cases[] = {
      {"nothing changes", [](Screen&) {}},
      {"the widget is gone and built again",
       [](Screen& s) {
         s.scene.Destroy(s.button);
         // The destroy is flushed before the replacement is built, so both never hang under the
         // panel together. The button reference is not read again after this.
         s.scene.FlushDestroys();
         s.Child(s.panel, "bt_atk_up");
       }},
      {"the widget is renamed and another takes its name",
       [](Screen& s) {
         s.button.SetName("bt_old");
         s.Child(s.panel, "bt_atk_up");
       }},
      {"the widget moves out of the screen",
       [](Screen& s) {
         s.button.GetTransform().SetParent(nullptr, false);
         s.Child(s.panel, "bt_atk_up");
       }},
  };
  for (const Case& c : cases) {
    engine::Engine engine;
    Screen screen{engine.GetScene()};
    // This first lookup gives FindWidget an answer to keep. Without it the lookup after the change
    // would be the first one, and a stale answer could not show.
    ASSERT_EQ(FindWidget(screen.root, "viewPlane/bt_atk_up"), &screen.button) << c.what;
    c.change(screen);
    EXPECT_EQ(FindWidget(screen.root, "viewPlane/bt_atk_up"),
              engine::UiLayout::FindObject(screen.root, "viewPlane/bt_atk_up"))
        << c.what;
  }
}

}  // namespace
}  // namespace app
