// The contact world's preconditions: a slot it does not hold is a programming error, caught where
// debug checks run instead of corrupting the tree and the free list. Giving back spare capacity
// between levels keeps the contacts as they are. A fast or jumping proxy, whose bounds reach ahead
// of it, still begins and ends exactly once with everything it crosses.
#include "engine/physics/ContactWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

ProxyState Circle(float x, bool trigger) {
  ProxyState state;
  state.shape.center = {x, 0.0f};
  state.shape.radius = 1.0f;
  state.trigger = trigger;
  return state;
}

std::vector<ContactPhase> PhasesOf(const std::vector<ContactEvent>& events) {
  std::vector<ContactPhase> phases;
  for (const ContactEvent& event : events) phases.push_back(event.phase);
  return phases;
}

// A contact under way stays one, one that ends still ends, and a pair whose fattened bounds met
// before still begins when its shapes meet: nothing the last step knew is lost.
TEST(ContactWorldTest, ReleasingSpareCapacityKeepsTheContacts) {
  ContactWorld world;
  world.CreateProxy(Circle(0.0f, true));
  const ProxyId touching = world.CreateProxy(Circle(1.5f, false));
  const ProxyId near = world.CreateProxy(Circle(-2.5f, false));  // fattened bounds meet, shapes do not
  using P = ContactPhase;
  EXPECT_EQ(PhasesOf(world.FindContacts()), std::vector<P>{P::Begin});
  world.ReleaseSpare();
  EXPECT_EQ(PhasesOf(world.FindContacts()), std::vector<P>{P::Stay});
  world.UpdateProxy(near.slot, Circle(-1.5f, false));
  world.UpdateProxy(touching.slot, Circle(2.5f, false));
  world.ReleaseSpare();
  const std::vector<ContactEvent>& events = world.FindContacts();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].phase, P::End);
  EXPECT_EQ(events[0].b.serial, touching.serial);
  EXPECT_EQ(events[1].phase, P::Begin);
  EXPECT_EQ(events[1].b.serial, near.serial);
}

// A trigger of radius 1 sweeps along a row of still circles of radius 0.5 three units apart: each
// step's events must be the ones an exact test of every circle gives, in the row's order.
TEST(ContactWorldTest, AMovingProxyBeginsAndEndsOnceWithEveryShapeItCrosses) {
  struct Case {
    const char* what;
    std::vector<float> path;  // the sweeper's x, step by step
  };
  std::vector<float> slow;
  std::vector<float> fast;
  for (float x = -2.0f; x <= 32.0f; x += 0.25f) slow.push_back(x);
  for (float x = -2.0f; x <= 32.0f; x += 2.9f) fast.push_back(x);  // just inside every circle's reach once
  std::vector<float> turning = fast;
  for (float x = 32.0f; x >= -2.0f; x -= 1.7f) turning.push_back(x);
  const Case cases[] = {
      {"slow", slow},
      {"fast", fast},
      {"fast, there and back", turning},
      {"jumping about", {-2.0f, 3.0f, 27.0f, 27.5f, 9.0f, 100.0f, 9.2f, 30.0f, 3.0f, 2.0f}},
  };
  constexpr int kCircles = 10;
  for (const Case& c : cases) {
    ContactWorld world;
    const ProxyId sweeper = world.CreateProxy(Circle(c.path.front(), true));
    std::vector<ProxyId> circles;
    for (int i = 0; i < kCircles; ++i) {
      ProxyState still = Circle(3.0f * static_cast<float>(i + 1), false);
      still.shape.radius = 0.5f;
      circles.push_back(world.CreateProxy(still));
    }
    std::vector<bool> touching(kCircles, false);
    for (size_t step = 0; step < c.path.size(); ++step) {
      const float x = c.path[step];
      world.UpdateProxy(sweeper.slot, Circle(x, true));
      std::vector<ContactEvent> expected;
      for (int i = 0; i < kCircles; ++i) {
        const bool now = std::abs(x - 3.0f * static_cast<float>(i + 1)) <= 1.5f;
        const auto phase = now ? (touching[i] ? ContactPhase::Stay : ContactPhase::Begin) : ContactPhase::End;
        if (now || touching[i]) expected.push_back({phase, sweeper, circles[static_cast<size_t>(i)]});
        touching[i] = now;
      }
      const std::vector<ContactEvent>& events = world.FindContacts();
      ASSERT_EQ(events.size(), expected.size()) << c.what << ", step " << step;
      for (size_t e = 0; e < events.size(); ++e) {
        EXPECT_EQ(events[e].phase, expected[e].phase) << c.what << ", step " << step;
        EXPECT_EQ(events[e].b.serial, expected[e].b.serial) << c.what << ", step " << step;
      }
    }
  }
}

// What a reach holds, asked instead of kept as contacts: every shape it overlaps on the asked layers,
// trigger or not, in registration order, never itself.
TEST(ContactWorldTest, OverlappingListsTheShapesInReachOnTheAskedLayers) {
  ContactWorld world;
  const auto at = [](float x, int layer, bool trigger) {
    ProxyState state = Circle(x, trigger);
    state.layer = layer;
    return state;
  };
  const ProxyId moved = world.CreateProxy(at(1.5f, 9, false));
  const ProxyId reach = world.CreateProxy(at(0.0f, 10, true));
  const ProxyId still = world.CreateProxy(at(-1.9f, 9, true));
  world.CreateProxy(at(2.5f, 9, false));   // beyond the reach
  world.CreateProxy(at(0.5f, 12, false));  // a layer not asked for
  world.UpdateProxy(moved.slot, at(1.0f, 9, false));
  std::vector<int> found;
  world.Overlapping(reach.slot, 1u << 9, &found);
  EXPECT_EQ(found, (std::vector<int>{moved.slot, still.slot}));
  found.clear();
  world.Overlapping(reach.slot, 1u << 9 | 1u << 10 | 1u << 12, &found);
  EXPECT_EQ(found.size(), 3u);
}

#ifndef NDEBUG
TEST(ContactWorldDeathTest, AStaleOrMadeUpSlotIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ContactWorld world;
  ProxyState state;
  state.shape.radius = 1.0f;
  const ProxyId id = world.CreateProxy(state);
  world.DestroyProxy(id.slot);
  EXPECT_DEATH(world.DestroyProxy(id.slot), "destroying a proxy twice");
  EXPECT_DEATH(world.UpdateProxy(id.slot, state), "updating a destroyed proxy");
  EXPECT_DEATH(world.State(7), "no proxy in this slot");
}
#endif

}  // namespace
}  // namespace engine
