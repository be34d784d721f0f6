// The contact world's preconditions: a slot it does not hold is a programming error, caught where
// debug checks run instead of corrupting the tree and the free list.
#include "engine/physics/ContactWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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
