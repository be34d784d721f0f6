// The recycling list: a pool just big enough for its rectangle, items re-bound to the indices that
// scroll into view, clamping at both ends, and clipping to the viewport.
#include "engine/ui/ScrollList.h"

#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace engine {
namespace {

class ScrollListTest : public ::testing::Test {
 protected:
  ScrollListTest() {
    // Viewport 1000 tall, pitch 200: five items fill it, a sixth slides in as it scrolls.
    list->SetItemSize(180);
    list->SetSpacing(20);
    list->SetItemBuilder([](GameObject& item) { item.AddComponent<UiImage>(); });
    list->SetItemBinder([this](GameObject& item, int index) {
      shown[&item] = index;
      ++binds;
    });
  }
  // Index → top edge (canvas y) of every item on show.
  std::map<int, float> Visible() const {
    std::map<int, float> visible;
    for (const auto& [item, index] : shown) {
      if (item->ActiveSelf()) visible[index] = RectTransform::PlacementOf(*item).rect.max.y;
    }
    return visible;
  }

  UiWorld world;
  GameObject& viewport = world.Widget("list", {0, 200}, {1080, 1000});
  ScrollList* list = viewport.AddComponent<ScrollList>();
  std::map<GameObject*, int> shown;
  int binds = 0;
};

TEST_F(ScrollListTest, APoolOfItemsShowsTheIndicesScrolledIntoView) {
  struct Case {
    float scroll;
    int first;
    int last;
  };
  const Case cases[] = {{0, 0, 5}, {1050, 5, 10}, {200, 1, 6}, {8980, 44, 49}};
  list->SetItemCount(50);
  EXPECT_EQ(list->PoolSize(), 6);
  for (const Case& c : cases) {
    list->SetScrollPosition(c.scroll);
    const std::map<int, float> visible = Visible();
    ASSERT_EQ(visible.size(), static_cast<size_t>(c.last - c.first + 1)) << c.scroll;
    EXPECT_EQ(visible.begin()->first, c.first) << c.scroll;
    EXPECT_EQ(visible.rbegin()->first, c.last) << c.scroll;
    for (const auto& [index, top] : visible)
      EXPECT_FLOAT_EQ(top, 1200.0f + c.scroll - 200.0f * static_cast<float>(index)) << index;
  }
  EXPECT_EQ(list->PoolSize(), 6);
}

TEST_F(ScrollListTest, ScrollingByOneItemRebindsOneItem) {
  list->SetItemCount(50);
  binds = 0;
  list->SetScrollPosition(200);
  EXPECT_EQ(binds, 1);
  list->SetScrollPosition(210);
  EXPECT_EQ(binds, 1);
  list->SetItemCount(50);  // new data: everything shown is bound again
  EXPECT_EQ(binds, 7);
}

TEST_F(ScrollListTest, ScrollingStopsAtBothEndsAndAShortListDoesNotScroll) {
  struct Case {
    int count;
    float asked;
    float kept;
  };
  const Case cases[] = {{50, -40, 0}, {50, 1e6f, 8980}, {3, 100, 0}, {0, 100, 0}};
  for (const Case& c : cases) {
    list->SetItemCount(c.count);
    list->SetScrollPosition(c.asked);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), c.kept) << c.count;
    EXPECT_EQ(Visible().size(), static_cast<size_t>(std::min(c.count, 6))) << c.count;
  }
}

TEST_F(ScrollListTest, ItemsAreClippedToTheViewport) {
  list->SetItemCount(50);
  list->SetScrollPosition(90);  // the first item half out at the top, the sixth half in at the bottom
  const std::vector<Quad>& quads = world.Draw();
  ASSERT_EQ(quads.size(), 6u);
  for (const Quad& q : quads) {
    EXPECT_GE(q.min.y, 200.0f);
    EXPECT_LE(q.max.y, 1200.0f);
  }
  EXPECT_FLOAT_EQ(quads[0].max.y, 1200.0f);
  EXPECT_GT(quads[0].uvMin.y, 0.0f);  // its top part is cut off, texture and all
}

TEST_F(ScrollListTest, AHorizontalListLaysItsItemsLeftToRight) {
  list->SetAxis(ScrollList::Axis::Horizontal);  // viewport 1080 wide, pitch 200: six items and a part
  list->SetItemCount(10);
  list->SetScrollPosition(250);
  std::map<int, float> left;
  for (const auto& [item, index] : shown) {
    if (item->ActiveSelf()) left[index] = RectTransform::PlacementOf(*item).rect.min.x;
  }
  ASSERT_EQ(left.begin()->first, 1);
  for (const auto& [index, x] : left) EXPECT_FLOAT_EQ(x, 200.0f * static_cast<float>(index) - 250.0f) << index;
  EXPECT_FLOAT_EQ(list->MaxScrollPosition(), 10 * 200 - 20 - 1080);
}

// A quick flick: three frames of fast movement, then the finger leaves.
TEST_F(ScrollListTest, AFlungListGlidesOnSlowsDownAndStops) {
  list->SetItemCount(50);
  world.Press({500, 600});
  for (const float y : {650.0f, 750.0f, 850.0f}) world.Move({500, y});
  world.Release({500, 850});
  const float released = list->ScrollPosition();
  EXPECT_TRUE(list->IsMoving());
  world.engine.RunSeconds(0.1);
  const float early = list->ScrollPosition() - released;
  EXPECT_GT(early, 0.0f) << "it glides on in the flick's direction";
  world.engine.RunSeconds(4.0);
  EXPECT_FALSE(list->IsMoving());
  const float settled = list->ScrollPosition();
  world.engine.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), settled);
  EXPECT_LT(settled - released, early * 40.0f) << "it slows down rather than gliding at one speed";
}

TEST_F(ScrollListTest, ADragHeldStillBeforeLettingGoStopsWhereItIsOrSnapsToAnItem) {
  struct Case {
    bool snap;
    float settled;
  };
  for (const Case c : {Case{false, 130.0f}, Case{true, 200.0f}}) {
    list->SetItemCount(50);
    list->SetSnap(c.snap);
    list->SetScrollPosition(0);
    world.Press({500, 600});
    world.Move({500, 660});
    world.Move({500, 730});
    world.engine.RunSeconds(0.3);  // held still
    world.Release({500, 730});
    world.engine.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), c.settled) << c.snap;
  }
}

TEST_F(ScrollListTest, ScrollToPutsTheItemsMiddleInTheViewportsMiddleOverTime) {
  list->SetItemCount(50);
  list->ScrollTo(20, 0.5f, 0.5f, 1.0f);
  world.engine.RunSeconds(0.5);
  const float halfway = list->ScrollPosition();
  world.engine.RunSeconds(0.6);
  const float target = 20 * 200 + 90 - 500;
  EXPECT_GT(halfway, target * 0.6f) << "ease-out: most of the way in the first half";
  EXPECT_LT(halfway, target);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), target);
  list->ScrollTo(0, 0.5f, 0.5f, 0.0f);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f) << "clamped at the start";
}

}  // namespace
}  // namespace engine
