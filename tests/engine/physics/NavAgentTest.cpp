// Navigation agents: walking to a destination at speed and acceleration, stopping distance, turning,
// the walkable area, and calls while switched off.
#include "tests/engine/physics/PhysicsTestKit.h"

#include "engine/Log.h"
#include "engine/physics/NavAgent.h"

#include <gtest/gtest.h>

namespace engine::physics_test {
namespace {

// Drives one agent through a real engine: each test sets its limits, gives it a destination and
// lets simulated time run before reading position, velocity and path state. Members are built in
// declaration order, so the engine exists before the object placed in it, and the object before
// its agent. Every test gets a fresh fixture, so settings last only through the test that made
// them.
class NavAgentTest : public ::testing::Test {
 protected:
  NavAgentTest() : block(Place(engine, "block", {0, 0, 0})), agent(*block.AddComponent<NavAgent>()) {}
  Vector3 Position() const { return block.GetTransform().Position(); }

  Engine engine;
  GameObject& block;
  NavAgent& agent;
};

TEST_F(NavAgentTest, WalksToTheDestinationAtItsSpeedAndStopsThere) {
  struct Case {
    const char* name;
    float acceleration;
    float stoppingDistance;
    float afterOneSecond;  // distance covered
    float speedThen;
    float endsShortBy;
  };
  // The goal is 5 units away on the plane. At acceleration 200 the top speed of 2 comes after 0.01
  // s, so one second covers about 2; at acceleration 1 it covers 0.5 * 1 * 1 = 0.5 and the speed
  // is then 1.
  const Case cases[] = {
      {"full speed at once", 200, 0, 2, 2, 0},
      {"accelerating: half of a t squared", 1, 0, 0.5f, 1, 0},
      {"stopping short", 200, 1.5f, 2, 2, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one agent, so each must put it back at the start.
    agent.Warp({0, 0.5f, 0});
    agent.SetSpeed(2);
    agent.SetAcceleration(c.acceleration);
    agent.SetStoppingDistance(c.stoppingDistance);
    ASSERT_TRUE(agent.SetDestination({3, 0, 4}));
    engine.RunSeconds(1.0);
    EXPECT_NEAR(Distance(Position(), {0, 0.5f, 0}), c.afterOneSecond, 0.05f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.Velocity().Length(), c.speedThen, 0.02f);
    EXPECT_TRUE(NearlyEqual(agent.Velocity().Normalized(), {0.6f, 0, 0.8f}));
    engine.RunSeconds(10.0);
    EXPECT_FALSE(agent.HasPath());
    // Zero in the stopping-short case too, although the agent then stands 1.5 from the goal.
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_NEAR(Distance(Position(), {3, 0.5f, 4}), c.endsShortBy, 1e-3f);
    EXPECT_FLOAT_EQ(Position().y, 0.5f);
  }
}

TEST_F(NavAgentTest, TurnsTowardsItsWayAtItsAngularSpeedAndStandsWhileStopped) {
  agent.SetAngularSpeed(90);
  // Slow enough that half a second moves it at most 0.05, so the way still points along +x.
  agent.SetSpeed(0.1f);
  agent.SetDestination({10, 0, 0});  // facing +z, the way lies along +x: a 90° turn
  engine.RunSeconds(0.5);
  EXPECT_NEAR(block.GetTransform().EulerAngles().y, 45, 1.0f);
  agent.SetStopped(true);
  const Vector3 before = Position();
  engine.RunSeconds(1.0);
  EXPECT_EQ(Position(), before);
  EXPECT_TRUE(agent.HasPath());
}

TEST_F(NavAgentTest, StaysInsideTheWalkableArea) {
  // A square and a narrow strip to its right.
  engine.GetPhysics().GetNavArea().SetWalkable({{-5, -5, 5, 5}, {5, -1, 9, 1}});
  agent.SetSpeed(50);
  agent.SetDestination({20, 0, 3});  // nearest walkable point: the strip's far corner
  engine.RunSeconds(2.0);
  EXPECT_TRUE(NearlyEqual(Position(), {9, 0, 1}));
  EXPECT_FALSE(agent.HasPath());
  agent.Warp({0, 0, 0});
  agent.Move({0, 0, 100});
  EXPECT_TRUE(NearlyEqual(Position(), {0, 0, 5}));
  // Only x is cut back, from 50 to 9; the height of 2 is kept.
  agent.Warp({50, 2, 0});
  EXPECT_TRUE(NearlyEqual(Position(), {9, 2, 0}));
}

TEST_F(NavAgentTest, SwitchedOffRefusesWalksAndSaysSoOnceAndForgetsThePathWhenBack) {
  agent.SetSpeed(1);
  agent.SetDestination({10, 0, 0});
  LogCapture capture;
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({10, 0, 0}));
  agent.Move({1, 0, 0});
  EXPECT_EQ(capture.Count("on 'block' ignored"), 1);
  block.GetTransform().SetPosition({4, 0, 4});  // teleported while off, as the pool does
  agent.SetEnabled(true);
  engine.RunSeconds(1.0);
  // A path that survived would have carried the agent about one unit towards x = 10 by now.
  EXPECT_EQ(Position(), (Vector3{4, 0, 4}));
  EXPECT_FALSE(agent.HasPath());
}

}  // namespace
}  // namespace engine::physics_test
