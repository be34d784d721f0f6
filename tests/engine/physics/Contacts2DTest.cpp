// Canvas contacts: x–y plane shapes, the 2D callbacks, and no crossing between canvas and field.
#include "tests/engine/physics/PhysicsTestKit.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

namespace engine::physics_test {
namespace {

TEST(Contacts2D, CanvasCollidersReportOnTheirOwnPlaneThroughTheTwoDimensionalCallbacks) {
  Engine engine;
  Lines seen;
  GameObject& counter = Place(engine, "counter", {500, 1800, 0});
  counter.GetTransform().SetEulerAngles({0, 0, 45});
  BoxCollider2D& slot = *counter.AddComponent<BoxCollider2D>();
  slot.SetSize({100, 100});
  slot.SetTrigger(true);
  counter.AddComponent<ContactJournal>(&seen);
  // A field sphere on the same spot: different planes never touch.
  AddSphere(Place(engine, "block", {500, 1800, 0}), 50.0f, false);

  GameObject& coin = Place(engine, "coin", {500, 1500, 0});
  coin.AddComponent<CircleCollider2D>()->SetRadius(10);
  coin.AddComponent<ContactJournal>(&seen);
  StepPhysics(engine);
  EXPECT_TRUE(seen.empty());

  // Turned 45° about z the box reaches 70.7 along y with a corner: a coin 75 away overlaps it; unturned it would not.
  coin.GetTransform().SetPosition({500, 1800 - 75, -300});
  StepPhysics(engine, 2);
  coin.GetTransform().SetPosition({500, 1500, 0});
  StepPhysics(engine);
  EXPECT_EQ(seen, (Lines{"counter enter2D coin", "coin enter2D counter", "counter stay2D coin", "coin stay2D counter",
                         "counter exit2D coin", "coin exit2D counter"}));
}

}  // namespace
}  // namespace engine::physics_test
