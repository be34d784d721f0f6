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
    list->SetItemHeight(180);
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
    for (const auto& [index, top] : visible) EXPECT_FLOAT_EQ(top, 1200.0f + c.scroll - 200.0f * static_cast<float>(index)) << index;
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

}  // namespace
}  // namespace engine
