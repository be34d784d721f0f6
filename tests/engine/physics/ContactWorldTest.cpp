// The contact world's preconditions: a slot it does not hold is a programming error, caught where
// debug checks run instead of corrupting the tree and the free list. Giving back spare capacity
// between levels keeps the contacts as they are.
#include "engine/physics/ContactWorld.h"

#include <gtest/gtest.h>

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
