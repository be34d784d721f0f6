// Collider footprints on the field: world scale, turn about y, centres, parents that move, and bad values.
#include "tests/engine/physics/PhysicsTestKit.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::physics_test {
namespace {

// A parent placed, scaled and turned, under it a child collider; a point-sized trigger probe joins after
// the parent's move.
struct Case {
  const char* name;
  bool box;
  Vector3 size;  // box size, or x = sphere radius
  Vector3 center;
  Vector3 parentScale;
  float parentYaw;
  Vector3 parentMovedTo;  // after registration
  // Where the probe stands when it joins, in world space, since it has no parent.
  Vector3 probe;
  bool touches;
};

// Builds a scene of its own for the case, lets the body register, moves the parent, and only then
// lets the probe in. The answer is read from the probe's journal: exactly one enter for the body
// means touching.
bool ProbeTouches(const Case& c) {
  Engine engine;
  Lines seen;
  GameObject& parent = Place(engine, "parent", {0, 0, 0});
  parent.GetTransform().SetLocalScale(c.parentScale);
  parent.GetTransform().SetEulerAngles({0, c.parentYaw, 0});
  GameObject& body = Place(engine, "body", {0, 0, 0}, &parent);
  if (c.box) {
    AddBox(body, c.size, false).SetCenter(c.center);
  } else {
    AddSphere(body, c.size.x, false).SetCenter(c.center);
  }
  GameObject& probe = Place(engine, "probe", c.probe);
  // Switched off before it gets its collider, so it takes no part in the first step. Otherwise it
  // could meet the body at its old place and log an enter that says nothing about the move.
  probe.SetActive(false);
  AddSphere(probe, 0.001f, true);
  probe.AddComponent<ContactJournal>(&seen);
  // Registers the body where it first stands, so the parent's move afterwards has to be noticed by
  // a collider already known to the physics.
  StepPhysics(engine);
  parent.GetTransform().SetPosition(c.parentMovedTo);
  probe.SetActive(true);
  StepPhysics(engine);
  return CountOf(seen, "probe enter body") == 1;
}

TEST(ColliderShape, FootprintFollowsWorldScaleTurnCentreAndMovingParents) {
  const Vector3 one = Vector3::One();
  const Vector3 here{0, 0, 0};
  // Probes sit just inside or outside the expected edge. A 2 by 2 box reaches 1 along x, but 1.414
  // with its corner when turned 45°, so 1.3 tells the two apart. The box 4 long reaches 2 from its
  // centre; 1.8 along a 30° turn is (1.8 * cos 30°, -1.8 * sin 30°) = (1.559, -0.9), and the
  // mirrored point must miss. A 90° turn takes the centre (3, 0, 0) to (0, 0, -3).
  const Case cases[] = {
      {"sphere radius times parent scale", false, {1, 0, 0}, here, {2, 2, 2}, 0, here, {1.9f, 0, 0}, true},
      {"sphere takes the larger of x and z scale", false, {1, 0, 0}, here, {1, 1, 3}, 0, here, {2.9f, 0, 0}, true},
      {"sphere ignores y scale", false, {1, 0, 0}, here, {1, 5, 1}, 0, here, {1.5f, 0, 0}, false},
      {"sphere height does not matter", false, {1, 0, 0}, here, one, 0, here, {0.5f, 40, 0}, true},
      {"box edge", true, {2, 1, 2}, here, one, 0, here, {0.99f, 0, 0.99f}, true},
      {"box beside its edge", true, {2, 1, 2}, here, one, 0, here, {1.3f, 0, 0}, false},
      {"box turned 45 reaches with its corner", true, {2, 1, 2}, here, one, 45, here, {1.3f, 0, 0}, true},
      {"long box turned 30 points its length that way", true, {4, 1, 1}, here, one, 30, here, {1.559f, 0, -0.9f}, true},
      {"long box turned 30, not the mirrored way", true, {4, 1, 1}, here, one, 30, here, {1.559f, 0, 0.9f}, false},
      {"box scaled by its parent", true, {2, 1, 2}, here, {3, 1, 0.5f}, 0, here, {2.9f, 0, 0.4f}, true},
      {"box scaled by its parent, z short", true, {2, 1, 2}, here, {3, 1, 0.5f}, 0, here, {0, 0, 0.6f}, false},
      {"centre turned with the parent", true, {1, 1, 1}, {3, 0, 0}, one, 90, here, {0, 0, -3}, true},
      {"centre not left unturned", true, {1, 1, 1}, {3, 0, 0}, one, 90, here, {3, 0, 0}, false},
      {"follows a parent that moved", false, {1, 0, 0}, here, one, 0, {10, 0, 5}, {10.5f, 0, 5}, true},
      {"left its old place", false, {1, 0, 0}, here, one, 0, {10, 0, 5}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProbeTouches(c), c.touches);
  }
}

TEST(ColliderShape, BadValuesAreLoggedAndKeepThePhysicsSafe) {
  Engine engine;
  LogCapture capture;
  Lines seen;
  GameObject& gear = Place(engine, "gear", {0, 0, 0});
  AddSphere(gear, 1.0f, true);
  gear.AddComponent<ContactJournal>(&seen);

  GameObject& flipped = Place(engine, "flipped", {1.5f, 0, 0});
  // The gear reaches 1 and this centre is 1.5 away, so the enter expected below needs a radius of
  // at least 0.5: the negative value is logged, but must not shrink the sphere to a point.
  AddSphere(flipped, -1.0f, false);
  EXPECT_TRUE(capture.Contains("radius -1 on 'flipped' is negative"));

  GameObject& outOfRange = Place(engine, "outOfRange", {-1.5f, 0, 0});
  // The layer is out of range: it is logged once, though several steps run, and the sphere still
  // touches the gear.
  outOfRange.SetLayer(40);
  AddSphere(outOfRange, 1.0f, false);

  GameObject& lost = Place(engine, "lost", {0, 0, 0});
  AddSphere(lost, 1.0f, false);
  // Gives 'lost' a good footprint before its position is spoilt; that is the one it keeps.
  StepPhysics(engine);
  lost.GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  // Three steps must bring three stays from the kept footprint, but a single message about it.
  StepPhysics(engine, 3);

  EXPECT_EQ(capture.Count("layer 40"), 1);
  EXPECT_EQ(capture.Count("'lost' has no finite footprint"), 1);
  EXPECT_EQ(CountOf(seen, "gear enter flipped"), 1);
  EXPECT_EQ(CountOf(seen, "gear enter outOfRange"), 1);
  // Kept where it was last seen: no exit.
  EXPECT_EQ(CountOf(seen, "gear stay lost"), 3);
}

}  // namespace
}  // namespace engine::physics_test
