// The camera rig and the level's camera path: where the rig stands, when and how far it moves, the
// boss announcement, spawn points, the visible rectangle, and scenes whose path is incomplete.
#include "game/level/Path_Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/level/CameraCtrl.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelPrefabs.h"
#include "game/level/XmlToScene.h"
#include "game/player/Player.h"
#include "tests/level/LevelWorld.h"
#include "tests/level/SceneFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vector3;

constexpr float kNear = 0.2f;  // a frame of rig travel and then some

// Counts how often the boss event reaches its listener, so a test can tell one announcement from
// none or two.
struct Announcements {
  int heard = 0;
  void Heard() { ++heard; }
};

// Stops along z at x 0 with `spawns` spawn points each, 6 above the stop; the path comes after them.
std::string PathXml(const std::vector<float>& stops, int spawns) {
  std::string group;
  for (size_t i = 0; i < stops.size(); ++i) {
    std::string points;
    for (int k = 0; k < spawns; ++k) {
      // Positions are written in world terms although the points are children of the stop: for a
      // stop at z 18 they carry z 24, and that is where enemies appear. Four points stand at x -4,
      // -2, 0 and 2.
      points += GameObjectXml(LevelPrefabs::kSpawnPoint, {-4.0f + 2.0f * static_cast<float>(k), 0, stops[i] + 6.0f});
    }
    group += GameObjectXml("stop" + std::to_string(i), {0, 0, stops[i]}, points);
  }
  // The order matters: the path collects its stops while it is being built, so a group written
  // after it would be missed.
  return GameObjectXml(Path_Camera::kStopsGroup, {}, group) + GameObjectXml(LevelPrefabs::kCameraPath, {});
}

class PathCameraTest : public ::testing::Test {
 protected:
  PathCameraTest() {
    LevelPrefabs::RegisterAll();
    rig = &CameraCtrl::CreateRig();
    engine::GameObject& root = engine.GetScene().CreateObject("World");
    root.AddComponent<GameValues>();
    WorldScene::AddManagers(root);
    level = LevelManager::Instance();
    // The listener stays registered after it is called, so a test that builds several paths sets
    // the count back itself.
    level->event_boss_come.AddListener(Delegate<>(&boss, &Announcements::Heard), false);
  }

  // Loads the scene and returns its path without stepping a frame, so a test can check what
  // building alone has done. The name "route" is the one the log messages quote.
  Path_Camera& Build(const std::string& objects) {
    folder.WriteScene("route", 100.0f, 1, objects);
    Level* const built = XmlToScene::LoadScene("route");
    EXPECT_NE(built, nullptr);
    return *Path_Camera::Instance();
  }
  Path_Camera& BuildStops(const std::vector<float>& stops, int spawns = 3) { return Build(PathXml(stops, spawns)); }
  Vector3 Rig() const { return rig->GetTransform().Position(); }
  void Run(double seconds) { engine.RunSeconds(seconds); }

  SceneFolder folder;
  engine::Engine engine;
  CameraCtrl* rig = nullptr;
  LevelManager* level = nullptr;
  Announcements boss;
};

TEST_F(PathCameraTest, TheRigLooksStraightDownOnTheFieldAndCarriesTheGroundTheTouchRayHits) {
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(&camera->GetTransform().Parent()->GetGameObject(), &rig->GetGameObject());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
  EXPECT_TRUE(engine::NearlyEqual(Rig(), {0, 10, 0}));
  // The orthographic size is half the height, so the view reaches 12 up and down; the 6.75 to each
  // side is 12 * 9 / 16, a portrait screen.
  EXPECT_TRUE(engine::NearlyEqual(camera->ViewportToWorldPoint({0, 0, 0}), {-6.75f, 10, -12}));
  EXPECT_TRUE(engine::NearlyEqual(camera->ViewportToWorldPoint({1, 1, 0}), {6.75f, 10, 12}));
  engine::RaycastHit hit;
  // The ray starts just inside a corner of the view, so a ground too small for the whole field
  // would be missed here.
  ASSERT_TRUE(engine::Physics::Raycast({6.5f, 10, -11.5f}, {0, -1, 0}, 100.0f, 1u << Player::kGroundLayer, &hit));
  EXPECT_EQ(hit.collider->GetGameObject().Layer(), Player::kGroundLayer);
  // The ground exists for rays alone: colliding with no layer, its own included, it cannot push or
  // stop anything in play.
  for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(engine.GetPhysics().LayersCollide(Player::kGroundLayer, layer));
}

TEST_F(PathCameraTest, TheRigStandsOverTheFirstStopAsSoonAsThePathIsBuilt) {
  Path_Camera& path = BuildStops({5, 23, 41});
  ASSERT_EQ(path.pathPoints.size(), 3u);
  EXPECT_EQ(path.pathPoints[1]->Name(), "stop1");
  // No frame has run yet, so it is the building of the path that places the rig. The visible
  // rectangle is already right too: 5 - 12 = -7 and 5 + 12 = 17.
  EXPECT_TRUE(engine::NearlyEqual(Rig(), {0, 30, 5}));
  EXPECT_FLOAT_EQ(Path_Camera::MIN_WORLD_REALTIME().z, -7.0f);
  EXPECT_FLOAT_EQ(Path_Camera::MAX_WORLD_REALTIME().z, 17.0f);
  EXPECT_FALSE(path.moving);
}

TEST_F(PathCameraTest, RemovalsMoveTheRigOneStopAtATimeButNeverOntoTheLast) {
  level->level_enemy_count_total = 40;
  Path_Camera& path = BuildStops({0, 18, 36, 54});
  path.SetEnemyCount_nextCamera();
  // Forty enemies over four stops make ten removals per stop.
  EXPECT_EQ(path.enemyCount_nextCamera, 10);
  path.Next(false);
  EXPECT_TRUE(path.moving);
  EXPECT_EQ(path._index, 1);
  // A move takes five seconds at even speed, so half the time covers half of the 18 units. The
  // upper edge of the view travels along, at 9 + 12 = 21.
  Run(2.5);
  EXPECT_NEAR(Rig().z, 9.0f, kNear);
  EXPECT_NEAR(Path_Camera::MAX_WORLD_REALTIME().z, 21.0f, kNear);
  Run(2.55);
  EXPECT_FALSE(path.moving);
  EXPECT_TRUE(engine::NearlyEqual(Rig(), {0, 30, 18}));
  path.Next(false);
  EXPECT_EQ(path.enemyCount_nextCamera, 20);
  Run(5.05);
  // The rig is at stop 2 of 0 to 3. The threshold still rises from 20 to 30, but the rig stays,
  // because the last stop is kept for the last wave.
  path.Next(false);
  EXPECT_EQ(path.enemyCount_nextCamera, 30);
  EXPECT_FALSE(path.moving);
  EXPECT_EQ(path._index, 2);
  Run(5.05);
  EXPECT_TRUE(engine::NearlyEqual(Rig(), {0, 30, 36}));
  EXPECT_EQ(boss.heard, 0);
}

TEST_F(PathCameraTest, TheLastWaveTakesTheRigStraightToTheLastStopAndAnnouncesTheBossOnce) {
  struct Case {
    std::vector<float> stops;
    float announcedAfter;  // seconds
  };
  // With a single stop there is no way to travel and the announcement comes within the call
  // itself. Otherwise it comes on arrival, after five seconds whether the way is 20 or 64 long.
  const Case cases[] = {{{0}, 0.0f}, {{0, 20}, 5.0f}, {{0, 16, 32, 48, 64}, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stops.size());
    boss.heard = 0;
    engine::LogCapture log;
    Path_Camera& path = BuildStops(c.stops);
    path.Next(true);
    if (c.announcedAfter > 0.0f) {
      // Brackets the arrival: silent at 4.9 seconds, heard by 5.05.
      Run(c.announcedAfter - 0.1f);
      EXPECT_EQ(boss.heard, 0);
      Run(0.15);
    }
    EXPECT_EQ(boss.heard, 1);
    EXPECT_EQ(log.Count("发送激活"), 1);
    EXPECT_EQ(path._index, static_cast<int32_t>(c.stops.size()) - 1);
    EXPECT_TRUE(engine::NearlyEqual(Rig(), {0, 30, c.stops.back()}));
    // At the last stop further calls of either kind must not announce again, even after the time
    // of another whole move.
    path.Next(true);
    path.Next(false);
    Run(5.05);
    EXPECT_EQ(boss.heard, 1);
    // The old level has to be gone before the next case builds its own, since Build fetches the
    // path through the single Instance.
    engine.GetScene().Destroy(path.GetGameObject().GetComponentInParent<Level>()->GetGameObject());
    engine.StepFrame();
  }
}

TEST_F(PathCameraTest, ANewMoveTakesTheRigOnFromWhereTheRunningOneLeftIt) {
  Path_Camera& path = BuildStops({0, 20, 40, 60});
  path.Next(false);
  Run(1.0);
  const float from = Rig().z;
  // One of five seconds towards stop 1 covers 20 / 5 = 4 units.
  EXPECT_NEAR(from, 4.0f, kNear);
  path.Next(true);
  Run(2.5);
  // The new move gets its own full five seconds, from about 4 to 60, so after half of them the rig
  // is near 32. It neither jumps to stop 1 nor finishes in the time the first move had left.
  EXPECT_NEAR(Rig().z, (from + 60.0f) * 0.5f, kNear);
  Run(2.45);
  EXPECT_TRUE(path.moving);
  EXPECT_EQ(boss.heard, 0);
  Run(0.1);
  EXPECT_FALSE(path.moving);
  EXPECT_TRUE(engine::NearlyEqual(Rig(), {0, 30, 60}));
  EXPECT_EQ(boss.heard, 1);
}

TEST_F(PathCameraTest, SpawnPointsAreDrawnFromTheStopTheRigStandsAt) {
  Path_Camera& path = BuildStops({0, 18, 36}, 4);
  const auto drawn = [&path] {
    std::set<float> xs;
    std::set<float> zs;
    // Eighty draws among four points make it practically certain that each one turns up, so the
    // sets can be compared exactly.
    for (int i = 0; i < 80; ++i) {
      const Vector3 at = path.RandomEnemyPos();
      xs.insert(at.x);
      zs.insert(at.z);
    }
    return std::pair{xs, zs};
  };
  EXPECT_EQ(drawn(), (std::pair{std::set<float>{-4, -2, 0, 2}, std::set<float>{6}}));
  path.Next(false);
  // No frame has run since the call, so the rig is still over stop 0. The draw follows the index,
  // which changes at once, and gives 18 + 6 = 24.
  EXPECT_EQ(drawn().second, std::set<float>{24});
}

TEST_F(PathCameraTest, AStopWithoutSpawnPointsIsReportedByItsSceneAndSpawnsAtItself) {
  // The capture has to come first, because the stops are reported while the path is being built.
  engine::LogCapture log;
  Path_Camera& path = BuildStops({0, 18}, 0);
  EXPECT_TRUE(log.Contains("scene 'route': camera stop 0 has no spawn points"));
  EXPECT_TRUE(log.Contains("scene 'route': camera stop 1 has no spawn points"));
  EXPECT_TRUE(engine::NearlyEqual(path.RandomEnemyPos(), {0, 0, 0}));
  path.Next(true);
  EXPECT_TRUE(engine::NearlyEqual(path.RandomEnemyPos(), {0, 0, 18}));
}

TEST_F(PathCameraTest, APathWithoutStopsIsReportedByItsSceneAndNeverMovesTheRig) {
  level->level_enemy_count_total = 40;
  engine::LogCapture log;
  // The stops come after the path here, too late for it.
  Path_Camera& path = Build(GameObjectXml(LevelPrefabs::kCameraPath, {}) +
                            GameObjectXml(Path_Camera::kStopsGroup, {}, GameObjectXml("stop0", {0, 0, 30})));
  EXPECT_TRUE(log.Contains("scene 'route': the camera path has no stops"));
  path.SetEnemyCount_nextCamera();
  // Forty enemies are set, yet with no stops to share them among the threshold stays 0.
  EXPECT_EQ(path.enemyCount_nextCamera, 0);
  path.Next(false);
  path.Next(true);
  // Longer than a whole move, so a rig that had been set off would show it.
  Run(5.5);
  EXPECT_FALSE(path.moving);
  EXPECT_TRUE(engine::NearlyEqual(Rig(), CameraCtrl::kRestPosition));
  const Vector3 spawn = path.RandomEnemyPos();
  EXPECT_FLOAT_EQ(spawn.x, 0.0f);
  EXPECT_FLOAT_EQ(spawn.z, 6.0f);  // the upper half of the view around the resting rig
}

TEST_F(PathCameraTest, TheVisibleRectangleFollowsTheCameraEveryFrame) {
  BuildStops({0, 18});
  Run(0.3);  // past the path's start, which places the rig twice
  rig->GetTransform().SetPosition({1, 30, 50});
  // The rectangle is refreshed by the frame, not by moving the rig: around x 1 and z 50 it then
  // spans 1 - 6.75 to 1 + 6.75 and 50 - 12 to 50 + 12.
  engine.StepFrame();
  EXPECT_TRUE(engine::NearlyEqual(Path_Camera::MIN_WORLD_REALTIME(), {-5.75f, 30, 38}));
  EXPECT_TRUE(engine::NearlyEqual(Path_Camera::MAX_WORLD_REALTIME(), {7.75f, 30, 62}));
}

TEST_F(PathCameraTest, ResettingTheRigBringsItToRestAndEndsItsMove) {
  Path_Camera& path = BuildStops({0, 18, 36});
  path.Next(true);
  Run(1.0);
  rig->ResetPosition();
  // A move still running would carry the rig off again within this second, so resting here shows
  // that the move has ended and was not just interrupted.
  Run(1.0);
  EXPECT_TRUE(engine::NearlyEqual(Rig(), CameraCtrl::kRestPosition));
}

using PathStartTest = level_test::LevelWorld;

TEST_F(PathStartTest, EnteringALevelPutsTheRigOverTheFirstStopAndTheShipUnderItWithItsMoverOff) {
  Enter(2);
  const Path_Camera* path = Path_Camera::Instance();
  ASSERT_NE(path, nullptr);
  ASSERT_FALSE(path->pathPoints.empty());
  const Vector3 first = path->pathPoints.front()->GetTransform().Position();
  const engine::Transform& rigAt = CameraCtrl::Instance()->GetTransform();
  EXPECT_TRUE(engine::NearlyEqual(rigAt.Position(), {first.x, 30, first.z}));
  Step(0.3);
  // A level of a single wave sets the rig off at once; the ship travels under it all the same.
  if (!path->moving) {
    EXPECT_TRUE(engine::NearlyEqual(rigAt.Position(), {first.x, 30, first.z}));
  }
  const Player& ship = *PlayerManager::Instance()->player;
  // Both positions are read after the same frame, so the check holds whether the rig rests or is
  // already travelling.
  EXPECT_TRUE(engine::NearlyEqual(ship.GetTransform().Position(), {rigAt.Position().x, 0, rigAt.Position().z}));
  ASSERT_TRUE(ship.mAgent);
  EXPECT_FALSE(ship.mAgent->Enabled());
  EXPECT_NEAR(Path_Camera::MIN_WORLD_REALTIME().z, rigAt.Position().z - 12.0f, 1e-3f);
}

}  // namespace
}  // namespace game
