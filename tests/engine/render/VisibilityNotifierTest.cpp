// Visibility notices: entering and leaving the camera's rectangle on the x–z plane, once each.
#include "engine/render/VisibilityNotifier.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Visibility.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The fixture counts both notices from one block against a rectangle from -5 to 5 on x and z.
// MoveTo places the block and steps one frame, because visibility is worked out during the frame
// and not when the position changes. With no camera in the scene, the rectangle stays as the
// constructor set it.
class VisibilityNotifierTest : public ::testing::Test {
 protected:
  VisibilityNotifierTest() {
    notifier.becameVisible.AddListener([this] { ++shown; });
    notifier.becameInvisible.AddListener([this] { ++hidden; });
    Visibility::SetVisibleRect({-5, -5}, {5, 5});
  }
  void MoveTo(Vector3 position) {
    block.GetTransform().SetPosition(position);
    engine.StepFrame();
  }

  Engine engine;
  // The order of these members matters: the block needs the engine, and the notifier needs the
  // block.
  GameObject& block = engine.GetScene().CreateObject("block");
  VisibilityNotifier& notifier = *block.AddComponent<VisibilityNotifier>();
  int shown = 0;
  int hidden = 0;
};

TEST_F(VisibilityNotifierTest, EnteringAndLeavingTheRectangleTellOnceEach) {
  MoveTo({0, 0, 20});
  EXPECT_EQ(shown + hidden, 0);  // never seen, so never hidden
  MoveTo({1, 0, -4});
  // A second move inside the rectangle must not raise another notice; the same is checked outside
  // it further down.
  MoveTo({2, 0, -3});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(notifier.IsVisible());
  MoveTo({-9, 0, 0});
  MoveTo({-9, 0, 2});
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(notifier.IsVisible());
}

TEST_F(VisibilityNotifierTest, TheObjectsScaledBoxCountsNotJustItsCentre) {
  struct Case {
    Vector2 halfSize;
    float scale;
    bool visible;
  };
  // The centre sits at z 5.5, half a unit outside. Half size 1 reaches in to 4.5 and is seen; 0.4
  // reaches only 5.1, but scaled by 3 it becomes 1.2 and reaches 4.3.
  const Case cases[] = {{{0, 0}, 1, false}, {{0, 1}, 1, true}, {{0, 0.4f}, 1, false}, {{0, 0.4f}, 3, true}};
  for (const Case& c : cases) {
    notifier.SetHalfSize(c.halfSize);
    block.GetTransform().SetLocalScale({c.scale, c.scale, c.scale});
    MoveTo({0, 0, 5.5f});
    EXPECT_EQ(notifier.IsVisible(), c.visible) << c.halfSize.y << " x " << c.scale;
  }
}

TEST_F(VisibilityNotifierTest, LeavingPlayForgetsWithoutANotice) {
  MoveTo({0, 0, 0});
  block.SetActive(false);
  engine.StepFrame();
  EXPECT_EQ(hidden, 0);
  block.SetActive(true);
  engine.StepFrame();
  // One notice from the first move and one after reactivation, because leaving play cleared the
  // visible state.
  EXPECT_EQ(shown, 2);
}

// A plain TEST, since the fixture's constructor would set a rectangle that excludes a block this
// far out.
TEST(VisibilityNotifier, WithoutACameraEverythingIsVisible) {
  Engine engine;
  GameObject& block = engine.GetScene().CreateObject("block");
  const VisibilityNotifier& notifier = *block.AddComponent<VisibilityNotifier>();
  block.GetTransform().SetPosition({1e6f, 0, -1e6f});
  engine.StepFrame();
  EXPECT_TRUE(notifier.IsVisible());
}

TEST_F(VisibilityNotifierTest, SwappedCornersAreLoggedAndPutRight) {
  LogCapture capture;
  Visibility::SetVisibleRect({5, 5}, {-5, -5});
  EXPECT_TRUE(capture.Contains("corners swapped"));
  EXPECT_EQ(Visibility::Min(), (Vector2{-5, -5}));
  EXPECT_EQ(Visibility::Max(), (Vector2{5, 5}));
}

}  // namespace
}  // namespace engine
