// The link lines: drawn between their two ends while the link's rule holds, pooled the frame it stops.
#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/enemy/EnemyBuffLine.h"
#include "game/enemy/EnemyHpLine.h"
#include "tests/enemy/EnemyWorld.h"

namespace game::enemy_test {
namespace {

// Checks the lines drawn between two blocks or between a block and the ship. The tests place both
// ends, step the scene, and read whether the link still holds and, for hit-point links, which two
// points the line runs through. Levelling is switched off so that a distance changes only where a
// test moves an end. A link that stops holding deactivates its object, and a later request can get
// that same object back.
TEST_F(EnemyWorld, AHitPointLinkIsDrawnBelowItsLimitAndPooledAtIt) {
  level->leveling = false;  // the blocks stand where they are put
  Enemy& healer = Spawn(EnemyType::Enemy01, {0.0f, 0.0f, 0.0f});
  // The distance of 3.9 is just inside the limit of 4.0. The later move to exactly 4.0 breaks the
  // link, so the limit itself counts as out of reach.
  Enemy& healed = Spawn(EnemyType::Enemy01, {3.9f, 0.0f, 0.0f});
  EnemyHpLine* link = enemies->CreateHpLine(healer.GetTransform(), healed.GetTransform(), 4.0f);
  ASSERT_NE(link, nullptr);
  StepFrame();
  ASSERT_TRUE(link->Linked());
  EXPECT_EQ(link->line()->Positions(), (std::vector<engine::Vector3>{{0.0f, 0.0f, 0.0f}, {3.9f, 0.0f, 0.0f}}));

  healed.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
  StepFrame();
  EXPECT_FALSE(link->Linked());
  EXPECT_FALSE(link->GetGameObject().ActiveSelf());
  // The ends are still 4.0 apart here, yet a line is handed out, and the equal pointer shows that
  // it came from the pool.
  EXPECT_EQ(enemies->CreateHpLine(healer.GetTransform(), healed.GetTransform(), 4.0f), link);
}

TEST_F(EnemyWorld, AReservedLinkIsIdleUntilTakenAndThenDrawsBetweenItsEnds) {
  level->leveling = false;
  enemies->ReserveBlocks();
  ASSERT_EQ(Scene().Find("BuffLineRender"), nullptr);  // reserved lines are hidden
  Enemy& healer = Spawn(EnemyType::Enemy01, {0.0f, 0.0f, 0.0f});
  Enemy& healed = Spawn(EnemyType::Enemy01, {2.0f, 0.0f, 0.0f});
  EnemyHpLine* link = enemies->CreateHpLine(healer.GetTransform(), healed.GetTransform(), 4.0f);
  ASSERT_NE(link, nullptr);
  StepFrame();
  EXPECT_TRUE(link->GetGameObject().ActiveSelf());
  EXPECT_EQ(link->line()->Positions(), (std::vector<engine::Vector3>{{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}));
}

TEST_F(EnemyWorld, ASlowingBlockLinksToTheShipInReachAndLetsGoWhenItDies) {
  Player& ship = Ship({0.0f, 0.0f, -8.0f});
  level->leveling = false;
  // The block stands 1.2 units from the ship, close enough for its slowing reach.
  Enemy& slower = Spawn(EnemyType::Enemy05, {0.0f, 0.0f, -6.8f});
  RunSeconds(0.05);  // a physics step or two
  ASSERT_TRUE(slower._player);
  EXPECT_FLOAT_EQ(ship._moveSpeed, ship._moveSpeed_limit);
  const engine::GameObject* drawn = Scene().Find("BuffLineRender");
  ASSERT_NE(drawn, nullptr);
  const EnemyBuffLine* link = drawn->GetComponent<EnemyBuffLine>();
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->Linked());

  // Damage equal to the remaining hit points kills the block, which has to end the link and also
  // give the ship its normal speed back.
  slower.Hurt(slower.hp(), false);
  StepFrame();
  EXPECT_FALSE(link->Linked());
  EXPECT_FLOAT_EQ(ship._moveSpeed, ship._moveSpeed_normal);
}

}  // namespace
}  // namespace game::enemy_test
