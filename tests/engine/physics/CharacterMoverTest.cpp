// The character mover: stops and slides at solids, passes triggers, the ground and its own parts, refuses bad calls.
#include "tests/engine/physics/PhysicsTestKit.h"

#include "engine/Log.h"
#include "engine/physics/CharacterMover.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::physics_test {
namespace {

TEST(CharacterMover, StopsOrSlidesAtSolidWallsAndIgnoresTriggersAndTheGround) {
  struct Case {
    const char* name;
    Vector3 delta;
    // Changes the wall's collider from solid to trigger; the mover should then pass through it.
    bool wallIsTrigger;
    // Sets layers 0 and 3, the ship's and the wall's, not to collide.
    bool layersCut;
    Vector3 endsAt;
  };
  // Footprint radius 0.5 at the origin; the wall's near face is at x = 4.5, so the mover stops at x = 4.
  const Case cases[] = {
      {"short of the wall", {2, 0, 0}, false, false, {2, 0, 0}},
      {"one long move does not tunnel", {10, 0, 0}, false, false, {4, 0, 0}},
      {"diagonal slides along the wall", {10, 0, 6}, false, false, {4, 0, 6}},
      {"height applied as is", {10, 1, 0}, false, false, {4, 1, 0}},
      {"trigger wall lets it through", {10, 0, 0}, true, false, {10, 0, 0}},
      {"wall on a layer it does not touch", {10, 0, 0}, false, true, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    // The ground lies under the ship along the whole way, so a mover that took it for a wall would
    // be held back in every case.
    AddBox(Place(engine, "ground", {0, -1, 0}), {100, 1, 100}, false);
    GameObject& wall = Place(engine, "wall", {5, 0, 0});
    wall.SetLayer(3);
    // At 40 long the wall spans z from -20 to 20, so the diagonal move to z = 6 slides along its
    // face and cannot slip round an end.
    AddBox(wall, {1, 1, 40}, c.wallIsTrigger);
    if (c.layersCut) engine.GetPhysics().SetLayersCollide(0, 3, false);
    GameObject& ship = Place(engine, "ship", {0, 0, 0});
    CharacterMover& mover = *ship.AddComponent<CharacterMover>();
    mover.SetRadius(0.5f);
    mover.Move(c.delta);
    EXPECT_TRUE(NearlyEqual(ship.GetTransform().Position(), c.endsAt, 1e-3f));
  }
}

TEST(CharacterMover, UsesItsOwnSphereStaysOutOfRoundSolidsAndIgnoresItsOwnParts) {
  Engine engine;
  AddSphere(Place(engine, "post", {3, 0, 0}), 1.0f, false);
  GameObject& ship = Place(engine, "ship", {0, 0, 0});
  // The scale doubles the sphere's 0.5 to a footprint of radius 1. The post's surface is at x = 2,
  // so the ship's centre comes to rest at x = 1.
  ship.GetTransform().SetLocalScale({2, 2, 2});
  AddSphere(ship, 0.5f, true);                                        // the footprint
  AddBox(Place(engine, "hull", {0, 0, 0}, &ship), {1, 1, 1}, false);  // its own parts never hold it back
  // No radius is set here: the footprint has to come from the sphere on the ship.
  CharacterMover& mover = *ship.AddComponent<CharacterMover>();
  // The steps add up to 6 units, far past the post. The many frames spent pressing against it show
  // that small pushes do not creep into it.
  for (int frame = 0; frame < 60; ++frame) mover.Move({0.1f, 0, 0});
  EXPECT_TRUE(NearlyEqual(ship.GetTransform().Position(), {1, 0, 0}, 1e-3f));
}

TEST(CharacterMover, RefusesMovesWhileSwitchedOffSayingSoOnceAndMovesThatAreNotFinite) {
  Engine engine;
  LogCapture capture;
  GameObject& ship = Place(engine, "ship", {0, 0, 0});
  CharacterMover& mover = *ship.AddComponent<CharacterMover>();
  // Both moves while disabled leave the ship in place, yet only the first is logged, so a caller
  // that moves every frame does not flood the log.
  mover.SetEnabled(false);
  mover.Move({1, 0, 0});
  mover.Move({1, 0, 0});
  EXPECT_EQ(ship.GetTransform().Position(), Vector3::Zero());
  EXPECT_EQ(capture.Count("CharacterMover.Move on 'ship' ignored"), 1);
  mover.SetEnabled(true);
  mover.Move({1, 0, 0});
  EXPECT_EQ(ship.GetTransform().Position(), (Vector3{1, 0, 0}));
  // The move is dropped whole and the last good position stays; a NaN once stored would spread
  // into every later sum.
  mover.Move({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  EXPECT_EQ(ship.GetTransform().Position(), (Vector3{1, 0, 0}));
  EXPECT_TRUE(capture.Contains("is not finite"));
}

}  // namespace
}  // namespace engine::physics_test
