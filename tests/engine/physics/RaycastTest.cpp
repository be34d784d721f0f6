// Ray casts on the field: layer mask, length, nearest hit, triggers, rays straight down and slanted ones.
#include "tests/engine/physics/PhysicsTestKit.h"

#include "engine/Log.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::physics_test {
namespace {

// Casts rays through the static Physics interface at small scenes whose hit points can be worked
// out by hand. The first two tests share a fixture with a ground, a wall and a trigger sphere on
// two layers. The last test builds a new engine for each case, casts once, changes one thing and
// casts again, which shows whether a cast works from outdated collider data.
constexpr std::uint32_t kGround = 1u << 8;
constexpr std::uint32_t kDefault = 1u << 0;
constexpr std::uint32_t kAll = ~0u;

class RaycastTest : public ::testing::Test {
 protected:
  // The wall keeps layer 0, while ground and ship share layer 8. Seen from the origin along +x,
  // the wall's face is at 5 - 0.5 = 4.5 and the ship's at 10 - 1 = 9.
  RaycastTest() {
    GameObject& ground = Place(engine, "ground", {0, 0, -20});
    ground.SetLayer(8);
    AddBox(ground, {40, 1, 10}, false);
    AddBox(Place(engine, "wall", {5, 0, 0}), {1, 1, 10}, false);
    GameObject& ship = Place(engine, "ship", {10, 0, 0});
    ship.SetLayer(8);
    AddSphere(ship, 1.0f, true);
  }
  Engine engine;
};

TEST_F(RaycastTest, FindsTheNearestColliderOnTheMaskedLayersWithinReach) {
  const float diagonal = std::sqrt(2.0f);
  struct Case {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    std::uint32_t mask;
    const char* hits;  // null: nothing
    float distance;
    Vector3 point;
  };
  // The downward hit lies at the ground object's height 0, not at 0.5, half the box's height above
  // it. The slanted direction is not of unit length: reaching x = 4.5 also drops 4.5, so the
  // distance is 4.5 * sqrt(2), about 6.36. A ray that starts in a collider hits at distance 0, at
  // its own origin.
  const Case cases[] = {
      {"straight down onto the ground", {3, 30, -18}, {0, -1, 0}, 100, kGround, "ground", 30, {3, 0, -18}},
      {"straight down, too short", {3, 30, -18}, {0, -1, 0}, 20, kGround, nullptr, 0, {}},
      {"straight down, layer not in the mask", {3, 30, -18}, {0, -1, 0}, 100, kDefault, nullptr, 0, {}},
      {"straight down beside everything", {3, 30, 10}, {0, -1, 0}, 100, kAll, nullptr, 0, {}},
      {"nearest of wall and ship", {0, 0, 0}, {1, 0, 0}, 100, kAll, "wall", 4.5f, {4.5f, 0, 0}},
      {"wall masked out: the ship's trigger", {0, 0, 0}, {1, 0, 0}, 100, kGround, "ship", 9, {9, 0, 0}},
      {"short of the wall", {0, 0, 0}, {1, 0, 0}, 4.4f, kAll, nullptr, 0, {}},
      {"slanted, measured along the ray",
       {0, 5, 0},
       {1, -1, 0},
       100,
       kDefault,
       "wall",
       4.5f * diagonal,
       {4.5f, 0.5f, 0}},
      {"starting inside", {10, 0, 0.5f}, {0, 0, 1}, 100, kGround, "ship", 0, {10, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, &hit);
    ASSERT_EQ(found, c.hits != nullptr);
    // After a miss there is no collider to read.
    if (!found) continue;
    EXPECT_EQ(hit.collider->GetGameObject().Name(), c.hits);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_TRUE(NearlyEqual(hit.point, c.point));
  }
}

TEST_F(RaycastTest, SeesCollidersWhereTheyAreNowAndLogsARayWithoutDirection) {
  // The wall's face moves to 2 - 0.5 = 1.5, and no physics step runs before the cast.
  engine.GetScene().Find("wall")->GetTransform().SetPosition({2, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, kAll, &hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);

  LogCapture capture;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, kAll, &hit));
  EXPECT_TRUE(capture.Contains("has no direction"));
}

// Colliders are read again only when something changed: a cast made after one that read them all sees
// every kind of change.
TEST(RaycastAfterChanges, SeesEveryChangeSinceTheLastRead) {
  struct Case {
    const char* name;
    void (*change)(GameObject& parent, GameObject& block);
    bool hitsTheMiddle;   // straight down at x = 0
    bool hitsWhereItWas;  // straight down at x = 3
  };
  // The sphere starts at x = 3 with radius 1 and covers 2 to 4. With radius 4 it covers -1 to 7,
  // so both rays hit.
  const Case cases[] = {
      {"nothing changed", [](GameObject&, GameObject&) {}, false, true},
      {"the parent moved",
       [](GameObject& p, GameObject&) {
         p.GetTransform().SetPosition({-3, 0, 0});
       },
       true, false},
      {"the parent grew",
       [](GameObject& p, GameObject&) {
         // The block's offset of 3 becomes 3 * 4 = 12, which takes the sphere away from both rays.
         p.GetTransform().SetLocalScale({4, 1, 4});
       },
       false, false},
      {"the block moved", [](GameObject&, GameObject& b) { b.GetTransform().SetLocalPosition({}); }, true, false},
      {"the sphere grew", [](GameObject&, GameObject& b) { b.GetComponent<SphereCollider>()->SetRadius(4); }, true,
       true},
      {"the sphere's centre moved",
       [](GameObject&, GameObject& b) {
         b.GetComponent<SphereCollider>()->SetCenter({-3, 0, 0});
       },
       true, false},
      {"the block left the cast's layer", [](GameObject&, GameObject& b) { b.SetLayer(2); }, false, false},
  };
  constexpr std::uint32_t kBlockLayer = 1u << 1;
  const auto hitsAt = [](float x) { return Physics::Raycast({x, 10, 0}, {0, -1, 0}, 100, kBlockLayer); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    GameObject& parent = Place(engine, "parent", {0, 0, 0});
    GameObject& block = Place(engine, "block", {3, 0, 0}, &parent);
    block.SetLayer(1);
    AddSphere(block, 1.0f, false);
    // This cast must come before the change: it makes the colliders be read once, so that the
    // later casts would show stale data.
    ASSERT_TRUE(hitsAt(3));
    c.change(parent, block);
    EXPECT_EQ(hitsAt(0), c.hitsTheMiddle);
    EXPECT_EQ(hitsAt(3), c.hitsWhereItWas);
  }
}

}  // namespace
}  // namespace engine::physics_test
