// The enemy pool: building and reuse, sorting layers, counting departures, the camera's next stop,
// the all-dead check, clearing a level, and random directions.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CameraCtrl.h"
#include "game/level/Level.h"
#include "tests/enemy/EnemyWorld.h"

#include <algorithm>

namespace game::enemy_test {
namespace {

// Exercises how the enemy manager hands out blocks and takes them back. Tests obtain blocks
// through Spawn, return them with Recycle or ClearAllEnemy, and then read the pool lists, the
// active count, and the level's death count and progress. Recycle counts a departure, which can
// raise the progress, send the camera to its next stop and trigger the all-dead check, while
// ClearAllEnemy pools the blocks without those effects. The EnemyPlay fixture adds the level
// object and camera path that these effects need.
int SortingOrder(const Enemy& block, std::string_view part) {
  const engine::GameObject& sprite = block.GetTransform().Find(part)->GetGameObject();
  return sprite.GetComponent<engine::SpriteRenderer>()->SortingOrder();
}
int BodyOrder(const Enemy& block) { return SortingOrder(block, "p/body/lv1"); }
int OrnamentOrder(const Enemy& block) { return SortingOrder(block, "p/ornament"); }

// A level under way: its scene exists, its waves are all out, and a camera path of three stops.
class EnemyPlay : public EnemyWorld {
 public:
  EnemyPlay() {
    CameraCtrl::CreateRig();
    level->levelCache = Scene().CreateObject("level").AddComponent<Level>();
    level->_createEnemying = false;
    // With a total of 100, one departure is worth exactly one percent of progress, so the expected
    // values can be read directly.
    level->level_enemy_count_total = 100;
    engine::GameObject& path = Scene().CreateObject("Path_Camera");
    // The path stays inactive while its stops are added, so when it is switched on below it
    // already has its whole list of three.
    path.SetActive(false);
    camera = path.AddComponent<Path_Camera>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& stop = Scene().CreateObject("stop", &path);
      // The stops lie 20 units apart along z, at 0, 20 and 40.
      stop.GetTransform().SetPosition({0.0f, 0.0f, 20.0f * static_cast<float>(i)});
      Scene().CreateObject("spawn", &stop);
      camera->pathPoints.emplace_back(&stop);
    }
    path.SetActive(true);
    StepFrame();
  }

  Path_Camera* camera = nullptr;
};

TEST_F(EnemyWorld, NewBlocksTakeThreeSortingStepsEachAndAPooledOneKeepsItsOwn) {
  Enemy& first = Spawn(EnemyType::Enemy01, {2.0f, 0.0f, 2.0f});
  const Enemy& second = Spawn(EnemyType::Enemy03, {-2.0f, 0.0f, 2.0f});
  EXPECT_EQ(BodyOrder(first), 150);
  EXPECT_EQ(OrnamentOrder(first), 151);
  EXPECT_EQ(BodyOrder(second), 153);
  EXPECT_EQ(OrnamentOrder(second), 152);  // type 3 draws its ornament under the body

  enemies->Recycle(&first);
  const Enemy& again = Spawn(EnemyType::Enemy01);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(BodyOrder(again), 150);
  // This is the third block built, so it starts at 150 + 2 * 3 = 156. The reuse just before it
  // took no step of its own; otherwise this would be 159.
  EXPECT_EQ(BodyOrder(Spawn(EnemyType::Enemy01)), 156);
}

TEST_F(EnemyWorld, ReservedBlocksTakeTheirSortingStepsInTheirFirstLife) {
  enemies->ReserveBlocks();
  const size_t reserved = enemies->PoolList("Enemy001")->size();
  ASSERT_GE(reserved, 2u);
  const Enemy& first = Spawn(EnemyType::Enemy01, {2.0f, 0.0f, 2.0f});
  const Enemy& second = Spawn(EnemyType::Enemy01, {-2.0f, 0.0f, 2.0f});
  // The drop by two proves that both blocks came from the reserve. Their orders of 150 and 153
  // then show that reserving had not used up any sorting steps.
  EXPECT_EQ(enemies->PoolList("Enemy001")->size(), reserved - 2);
  EXPECT_EQ(BodyOrder(first), 150);
  EXPECT_EQ(BodyOrder(second), 153);
}

TEST_F(EnemyWorld, ATypeWithoutTemplateBuildsNothing) {
  // The capture has to exist before the call, or the message would be logged without being
  // recorded.
  engine::LogCapture log;
  EXPECT_EQ(enemies->Create(EnemyType::Boss, {}, 1, BigInteger(10), {}), nullptr);
  EXPECT_EQ(enemies->activeEnemyCount(), 0);
  EXPECT_TRUE(log.Contains("type 14"));
}

TEST_F(EnemyWorld, RecyclingForgetsTheBlockOnTheShipAndABlockAlreadyPooledIsLeftAlone) {
  Player& ship = Ship();
  Enemy& block = Spawn(EnemyType::Enemy05, {3.0f, 0.0f, 3.0f});
  // The block is entered in both of the ship's lists by hand, so the test does not depend on
  // physics contacts to set up the slowed state.
  ship._warning_enemys.emplace_back(&block);
  ship.AddSpeedLimit(&block);
  ASSERT_FLOAT_EQ(ship._moveSpeed, ship._moveSpeed_limit);

  enemies->Recycle(&block);
  EXPECT_EQ(std::count(ship._warning_enemys.begin(), ship._warning_enemys.end(), &block), 0);
  EXPECT_EQ(std::count(ship._limitEnemys.begin(), ship._limitEnemys.end(), &block), 0);
  EXPECT_FLOAT_EQ(ship._moveSpeed, ship._moveSpeed_normal);

  // A second recycle of the same block must change nothing: a duplicate in the pool could hand one
  // object out as two blocks, and a second count would distort the progress.
  enemies->Recycle(&block);
  EXPECT_EQ(enemies->PoolList("Enemy005")->size(), 1u);
  EXPECT_EQ(level->enemy_count_death(), 1);
}

TEST_F(EnemyPlay, RecyclingTheLastBlockInPlayRunsTheAllDeadCheck) {
  Enemy& a = Spawn(EnemyType::Enemy01, {2.0f, 0.0f, 2.0f});
  Enemy& b = Spawn(EnemyType::Enemy01, {-2.0f, 0.0f, 2.0f});
  enemies->Recycle(&a);
  EXPECT_EQ(level->levelProgress(), 1);  // one departure of a hundred
  enemies->Recycle(&b);
  // Two departures of a hundred would give 2. The jump to 100 comes from the all-dead check, which
  // needs an empty field and _createEnemying to be false.
  EXPECT_EQ(level->levelProgress(), 100);  // the field is clear and every wave is out
}

TEST_F(EnemyPlay, TheCameraMovesOnWhenTheDeparturesReachItsCount) {
  camera->enemyCount_nextCamera = 3;
  // The three blocks are in play before the first is recycled, so the field is not empty until the
  // third departure, which is also the one that reaches the count.
  Enemy* blocks[] = {&Spawn(EnemyType::Enemy01), &Spawn(EnemyType::Enemy02), &Spawn(EnemyType::Enemy03)};
  enemies->Recycle(blocks[0]);
  enemies->Recycle(blocks[1]);
  EXPECT_FALSE(camera->moving);
  enemies->Recycle(blocks[2]);
  EXPECT_TRUE(camera->moving);
  EXPECT_EQ(camera->_index, 1);
}

TEST_F(EnemyPlay, ClearingTheLevelPoolsEveryBlockWithoutCountingIt) {
  // With a count of 1, even a single departure counted by mistake would set the camera moving.
  camera->enemyCount_nextCamera = 1;
  for (int i = 0; i < 3; ++i) Spawn(EnemyType::Enemy01, {static_cast<float>(i), 0.0f, 2.0f});
  enemies->ClearAllEnemy();
  EXPECT_EQ(enemies->activeEnemyCount(), 0);
  EXPECT_EQ(enemies->PoolList("Enemy001")->size(), 3u);
  EXPECT_EQ(level->enemy_count_death(), 0);
  EXPECT_FALSE(camera->moving);
  EXPECT_EQ(level->levelProgress(), 0);
}

TEST_F(EnemyWorld, AWakingBossIsListedOnceAndStaysInPlayAfterItsDeath) {
  // Type Boss has no template to build from, so the test makes its own object from the Enemy001
  // resource and adds the component itself.
  engine::GameObject& object = *engine::Resources::Instantiate("Enemy/Enemy001");
  object.SetName("Boss01");
  Enemy& boss = *object.AddComponent<Enemy>();
  boss.Set(EnemyType::Boss, 1, BigInteger(10), {}, 300, nullptr);
  enemies->AddEnemy(&boss);
  // The second call must leave the count at 1, because a block listed twice would be counted as
  // two in play.
  enemies->AddEnemy(&boss);
  EXPECT_EQ(enemies->activeEnemyCount(), 1);
  boss.Hurt(boss.hp(), false);
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_EQ(enemies->activeEnemyCount(), 1);
}

TEST_F(EnemyWorld, RandomDirectionsStayInTheirRanges) {
  for (const bool down : {true, false}) {
    for (int i = 0; i < 500; ++i) {
      const engine::Vector3 d = EnemyManager::GetRandomDirection(down);
      // Both signs of x are allowed, but the band between -0.3 and 0.3 is excluded, so a direction
      // always has some sideways part.
      EXPECT_GE(std::fabs(d.x), 0.3f);
      EXPECT_LE(std::fabs(d.x), 1.0f);
      EXPECT_EQ(d.y, 0.0f);
      // Flipping the sign for the downward case lets one range serve both: z = -0.7 with down set
      // is checked as 0.7.
      EXPECT_GE(down ? -d.z : d.z, 0.5f);
      EXPECT_LE(down ? -d.z : d.z, 1.0f);
    }
  }
}

}  // namespace
}  // namespace game::enemy_test
