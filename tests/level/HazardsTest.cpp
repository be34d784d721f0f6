// Path enemies and hazards: the patrol spawner's blocks and timing, quicksand, the bounce wall, saw
// blades and the random pick.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "game/level/CameraCtrl.h"
#include "game/level/LevelPrefabs.h"
#include "game/level/Pao.h"
#include "game/level/PathEnemyCreater.h"
#include "game/level/Path_Enemy.h"
#include "game/level/XmlToScene.h"
#include "tests/level/LevelWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

using engine::Vector3;

// Builds a prefab from its short name by putting the scene loader's path in front, then sets
// position and scale before the caller runs its next frame.
engine::GameObject& Place(std::string_view prefab, Vector3 position, Vector3 scale = Vector3::One()) {
  engine::GameObject* object =
      engine::Resources::Instantiate(std::string(XmlToScene::kPrefabPath) + std::string(prefab));
  EXPECT_NE(object, nullptr) << prefab;
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetLocalScale(scale);
  return *object;
}

class HazardsWorld : public level_test::LevelWorld {
 protected:
  HazardsWorld() {
    Enter(1);
    Step(0.5);  // the camera path has placed the ship
    ship = PlayerManager::Instance()->player.Get();
  }
  // Counts only blocks that follow a path, so the ordinary wave of the entered level does not
  // disturb the patrol's number.
  int PatrolBlocks() const {
    int count = 0;
    for (const Enemy* block : Blocks()) count += block->OnPath() ? 1 : 0;
    return count;
  }
  Player* ship = nullptr;
};

TEST_F(HazardsWorld, APatrolSendsTenBlocksFromOneSecondOnHalfASecondApartAndCountsThemIn) {
  // Read before the spawner exists, so the later difference is what the patrol added to the
  // expected removals.
  const int32_t total = level->level_enemy_count_total;
  Place(LevelPrefabs::kPatrol, {0, 0, 7}, {8, 1, 3});
  struct Moment {
    double at;  // seconds after the spawner appeared
    int blocks;
  };
  // Block n is due at 1 + 0.5 * (n - 1) seconds: the first at 1.0, the second at 1.5, the ninth at
  // 5.0 and the tenth at 5.5. The last moment shows that no eleventh follows.
  const Moment moments[] = {{0.95, 0}, {1.1, 1}, {1.6, 2}, {5.4, 9}, {5.6, 10}, {7.0, 10}};
  double now = 0.0;
  for (const Moment& m : moments) {
    // Step takes a duration, so each absolute moment is turned into the time since the one before.
    Step(m.at - now);
    now = m.at;
    EXPECT_EQ(PatrolBlocks(), m.blocks) << "at " << m.at << " s";
  }
  EXPECT_EQ(level->level_enemy_count_total, total + PathEnemyCreater::kBlockCount);
}

TEST_F(HazardsWorld, PathPointsTakeTheirChildOrderWhateverOrderTheyStartIn) {
  engine::GameObject& spawner = engine_.GetScene().CreateObject("patrol");
  const Vector3 points[] = {{-3, 0, 5}, {3, 0, 5}, {0, 0, 9}};
  std::vector<engine::GameObject*> children;
  for (const Vector3 p : points) {
    children.push_back(&engine_.GetScene().CreateObject("point", &spawner));
    children.back()->GetTransform().SetPosition(p);
  }
  // The components are added from the last child to the first, so a path built in starting order
  // would come out reversed.
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->AddComponent<Path_Enemy>();
  Step(0.1);
  // The test adds no creater itself; the points must have put one on their parent.
  const PathEnemyCreater* creater = spawner.GetComponent<PathEnemyCreater>();
  ASSERT_NE(creater, nullptr);
  EXPECT_EQ(creater->path, std::vector<Vector3>(std::begin(points), std::end(points)));
}

TEST_F(HazardsWorld, ASpawnerWithoutPointsSendsNothingAndSaysSo) {
  // The capture has to be open before the spawner is made, or an early message would be missed.
  engine::LogCapture log;
  engine_.GetScene().CreateObject("patrol").AddComponent<PathEnemyCreater>();
  // Two seconds is past the one second after which a working patrol sends its first block.
  Step(2.0);
  EXPECT_EQ(PatrolBlocks(), 0);
  EXPECT_TRUE(log.Contains("patrol spawner 'patrol' has no path points"));
}

TEST_F(HazardsWorld, TheShipBouncesBackFromAWallThatShakesItsPicture) {
  engine::Tween::Kill(CameraCtrl::Instance()->GetTransform());  // hold the view still
  const Vector3 start = ship->GetTransform().Position();
  // The ship is heading two units forward when the wall hits, so the test also shows that the
  // bounce overrules a pending target.
  ship->_targetPos = start + Vector3{0, 0, 2};
  // The wall first appears five units away and is moved onto the ship only after some frames, so
  // the contact begins at a known moment.
  engine::GameObject& wall = Place(LevelPrefabs::kBounceWall, start + Vector3{0, 0, 5}, {3, 1, 0.6f});
  const engine::Transform& image = *wall.GetTransform().Find("image");
  Step(0.05);
  wall.GetTransform().SetPosition(start);
  float shaken = 0.0f;
  for (int frame = 0; frame < 10; ++frame) {
    Step(1.0 / 60.0);
    // The largest deviation over ten frames is kept, because a shaking scale can pass through 1 in
    // any single frame.
    shaken = std::max(shaken, std::fabs(image.LocalScale().x - 1.0f));
  }
  EXPECT_GT(shaken, 0.1f);
  Step(0.6);
  EXPECT_EQ(image.LocalScale(), Vector3::One());
  const Vector3 end = ship->GetTransform().Position();
  EXPECT_NEAR(end.x, start.x, 1e-3f);
  // The ship ends 1.5 behind its start and not 2 ahead of it.
  EXPECT_NEAR(end.z, start.z - 1.5f, 1e-3f);
}

// Contact with a block does not hurt the ship in the first level, so the end of play here must
// come from the saw.
TEST_F(HazardsWorld, ASawBladeHurtsTheShipEvenInTheFirstLevel) {
  ASSERT_TRUE(level->leveling);
  Place(LevelPrefabs::kSaw, ship->GetTransform().Position());
  Step(0.1);
  EXPECT_FALSE(level->leveling);
}

TEST_F(HazardsWorld, ABlockTouchingASawBladeLosesAFifthOfItsHitPoints) {
  const Vector3 at{-4, 0, 8};
  Enemy* block = enemies->Create(EnemyType::Enemy01, at, 1, BigInteger(1000), {0, 0, 0});
  ASSERT_NE(block, nullptr);
  Place(LevelPrefabs::kSaw, block->GetTransform().Position());
  Step(0.2);
  // A fifth of 1000 is 200, which leaves 800. The exact value also shows that the blade hits only
  // once in these 0.2 seconds.
  EXPECT_EQ(block->hp(), BigInteger(800));
}

// A walker like a block: an agent on the root, its body collider below it.
class QuicksandTest : public ::testing::Test {
 protected:
  QuicksandTest() {
    LevelPrefabs::RegisterAll();
    walker = &engine.GetScene().CreateObject("Enemy001");
    walker->AddComponent<engine::NavAgent>()->SetSpeed(kSpeed);
    // Two colliders under one walker give a zone two contacts with it, yet the expected speeds
    // allow only one halving per zone.
    for (const char* body : {"Enemy", "EnemyToo"}) {
      engine::GameObject& child = engine.GetScene().CreateObject(body, walker);
      child.AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    }
    zoneA = &Place(LevelPrefabs::kQuicksand, {0, 0, 0}, {4, 1, 4});
    zoneB = &Place(LevelPrefabs::kQuicksand, {2, 0, 0}, {4, 1, 4});
    WalkTo(-10);
  }

  // Jumps straight to x without crossing what lies between, then runs four frames so that the
  // zones notice who entered and who left.
  float WalkTo(float x) {
    walker->GetTransform().SetPosition({x, 0, 0});
    for (int i = 0; i < 4; ++i) engine.StepFrame();
    return Speed();
  }
  float Speed() const { return walker->GetComponent<engine::NavAgent>()->Speed(); }

  // Halving and doubling a float of this size is exact, so the tests can compare speeds with plain
  // equality.
  static constexpr float kSpeed = 3.7f;
  engine::Engine engine;
  engine::GameObject* walker = nullptr;
  engine::GameObject* zoneA = nullptr;  // x -2 … 2
  engine::GameObject* zoneB = nullptr;  // x 0 … 4
};

TEST_F(QuicksandTest, OverlappingZonesQuarterTheSpeedAndEachExitGivesItsShareBack) {
  struct Stop {
    float x;
    float speed;
  };
  // At x -1 only zone A holds the walker, at 1 both do, at 3 only zone B. The way back leaves B
  // before A, so both exit orders are covered.
  const Stop walk[] = {{-1, kSpeed / 2}, {1, kSpeed / 4},  {3, kSpeed / 2}, {6, kSpeed},
                       {1, kSpeed / 4},  {-1, kSpeed / 2}, {-6, kSpeed}};
  for (const Stop& stop : walk) EXPECT_EQ(WalkTo(stop.x), stop.speed) << "at x " << stop.x;
}

TEST_F(QuicksandTest, TheSpeedComesBackWhenTheWalkerLeavesPlayOrAZoneGoes) {
  WalkTo(1);
  walker->SetActive(false);  // recycled: no exit contact
  engine.StepFrame();
  EXPECT_EQ(Speed(), kSpeed);
  walker->SetActive(true);
  // Coming back into play must slow the walker afresh by both zones; a leftover from before would
  // give another value than a quarter.
  EXPECT_EQ(WalkTo(1), kSpeed / 4);
  zoneA->SetActive(false);
  engine.StepFrame();
  // Only zone A gives its half back, as the walker still stands in zone B.
  EXPECT_EQ(Speed(), kSpeed / 2);
  zoneA->SetActive(true);
  EXPECT_EQ(WalkTo(1), kSpeed / 4);
  engine.GetScene().Destroy(*zoneA);
  engine.GetScene().Destroy(*zoneB);
  engine.StepFrame();
  EXPECT_EQ(Speed(), kSpeed);
}

TEST(RandomPick, ShowsAtMostOneOptionAndNoneAboutHalfTheTime) {
  engine::Engine engine;
  LevelPrefabs::RegisterAll();
  // The fixed seed makes the 200 picks the same on each run, so the wide bounds below cannot fail
  // by chance.
  engine::Random::InitState(11);
  constexpr int kSets = 200;
  std::vector<const Pao*> picks;
  for (int i = 0; i < kSets; ++i) picks.push_back(Place(LevelPrefabs::kRandomPick, {0, 0, 0}).GetComponent<Pao>());
  engine.StepFrame();
  int none = 0;
  for (const Pao* pick : picks) {
    int shown = 0;
    for (const engine::Ref<engine::GameObject>& option : pick->paos) shown += option->ActiveSelf() ? 1 : 0;
    EXPECT_LE(shown, 1);
    none += shown == 0 ? 1 : 0;
  }
  // Multiplying before dividing keeps the integer result: the bounds are 70 and 130 of 200 sets.
  EXPECT_GT(none, kSets * 35 / 100);
  EXPECT_LT(none, kSets * 65 / 100);
}

TEST(HeroPoint, TheStartMarkerHidesItself) {
  engine::Engine engine;
  LevelPrefabs::RegisterAll();
  // No frame is stepped, so the marker must already be hidden when it has just been instantiated.
  EXPECT_FALSE(Place(LevelPrefabs::kHeroPoint, {0, 0, -8}).ActiveSelf());
}

}  // namespace
}  // namespace game
