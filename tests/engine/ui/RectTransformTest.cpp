// Widget rectangles: anchors, pivots, anchored positions and sizes inside a parent, and scale.
#include "engine/ui/RectTransform.h"

#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares edge by edge, so a failure names the edge that is off along with the case.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_FLOAT_EQ(actual.min.x, expected.min.x) << what;
  EXPECT_FLOAT_EQ(actual.min.y, expected.min.y) << what;
  EXPECT_FLOAT_EQ(actual.max.x, expected.max.x) << what;
  EXPECT_FLOAT_EQ(actual.max.y, expected.max.y) << what;
}

TEST(RectTransform, AnchorsPivotPositionAndSizePlaceTheWidgetInItsParent) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // The anchors pick a point or span in the parent, position offsets the pivot from it, and size
    // adds to the span. For the top right case the pivot sits at (500 - 10, 1000 - 20) = (490,
    // 980), and the 80 x 40 size reaches left and down from there to (410, 940). For the margin
    // case the parent's 400 x 800 shrinks by 20 each way to 380 x 780, leaving 10 on each side.
    Rect expected;  // in a parent at (100, 200)–(500, 1000)
  };
  const Case cases[] = {
      {"centred point anchor, centred pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {{250, 575}, {350, 625}}},
      {"bottom anchor, bottom pivot, lifted",
       {0.5f, 0},
       {0.5f, 0},
       {0.5f, 0},
       {0, 30},
       {200, 60},
       {{200, 230}, {400, 290}}},
      {"top right corner, pivot at its own top right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {80, 40},
       {{410, 940}, {490, 980}}},
      {"stretched with a 10 px margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{110, 210}, {490, 990}}},
      {"stretched across, fixed height at the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, -100},
       {0, 150},
       {{100, 750}, {500, 900}}},
      {"size below zero is empty, not inside out",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {-40, 10},
       {{300, 595}, {300, 605}}},
  };
  UiWorld world;
  GameObject& parent = world.Widget("parent", {100, 200}, {400, 800});
  GameObject& child = world.scene().CreateObject("child", &parent);
  RectTransform* rect = child.AddComponent<RectTransform>();
  // The same child is used for all the cases, so every pass has to set all five properties or the
  // last case's values would leak in.
  for (const Case& c : cases) {
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetAnchoredPosition(c.position);
    rect->SetSizeDelta(c.size);
    ExpectRect(RectTransform::PlacementOf(child).rect, c.expected, c.what);
  }
}

TEST(RectTransform, ScaleGrowsAboutThePivotAndCarriesIntoChildren) {
  UiWorld world;
  GameObject& panel = world.Widget("panel", {100, 100}, {200, 100});
  RectTransform* rect = panel.GetComponent<RectTransform>();
  rect->SetPivot({0.5f, 0.5f});
  // Moving the pivot from the corner to the middle without this would shift the panel by half its
  // size, to (0, 50)–(200, 150).
  rect->SetAnchoredPosition({200, 150});  // pivot stays at (200, 150)
  panel.GetTransform().SetLocalScale({2, 2, 1});
  GameObject& badge = world.Widget("badge", {10, 10}, {20, 20}, &panel);
  // Objects without a rect transform take their parent's rectangle whole.
  GameObject& group = world.scene().CreateObject("group", &panel);

  // About (200, 150) the half size of 100 x 50 doubles to 200 x 100, which gives x from 0 to 400
  // and y from 50 to 250.
  ExpectRect(RectTransform::PlacementOf(panel).rect, {{0, 50}, {400, 250}}, "panel");
  // The parent's scale applies to both offset and size: the corner is (0 + 10 * 2, 50 + 10 * 2) =
  // (20, 70), and the 20 x 20 badge covers 40 x 40.
  ExpectRect(RectTransform::PlacementOf(badge).rect, {{20, 70}, {60, 110}}, "badge");
  ExpectRect(RectTransform::PlacementOf(group).rect, {{0, 50}, {400, 250}}, "group");
  EXPECT_EQ(RectTransform::PlacementOf(badge).scale, (Vector2{2, 2}));
}

TEST(RectTransform, AnchoredPositionIsTheTransformsLocalPositionSoMoveTweensMoveWidgets) {
  UiWorld world;
  GameObject& widget = world.Widget("w", {0, 0}, {10, 10});
  // Written through the plain transform, as a local move tween would do it. The z of 5 has no part
  // in the anchored position, and the rectangle follows without a frame being run.
  widget.GetTransform().SetLocalPosition({30, 40, 5});
  EXPECT_EQ(widget.GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{30, 40}));
  ExpectRect(RectTransform::PlacementOf(widget).rect, {{30, 40}, {40, 50}}, "moved");
}

}  // namespace
}  // namespace engine
