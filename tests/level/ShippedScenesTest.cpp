// The shipped scene files: the levels name exactly these, and each builds its camera path with stops
// and spawn points, the exit door and the four borders, with walls that leave the field playable.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/core/GameValues.h"
#include "game/data/ConfigLoadManager.h"
#include "game/level/CameraCtrl.h"
#include "game/level/Level.h"
#include "game/level/LevelLight.h"
#include "game/level/LevelPrefabs.h"
#include "game/level/Path_Camera.h"
#include "game/level/XmlToScene.h"
#include "tests/level/LevelWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vector3;

// Loads the scene files of the asset root's LevelData folder one by one and checks that each gives
// a playable field. The folder listing drives both tests: one compares it with the map names in
// the level table, the other builds each scene and measures its stops, spawn points and door
// against rectangles taken from its walls. The camera path and the door are reached through
// Instance(), so the scenes take turns: each is built, checked, run for a frame and destroyed
// before the next is loaded.
constexpr float kHalfWidth = 6.75f;
constexpr float kHalfHeight = 12.0f;
// Walls grow by this radius and the field's edges shrink by it, so a whole block can be tested as
// a single point. For spawn points that leaves x within 6.75 - 0.6 = 6.15 either side.
constexpr float kBlockRadius = 0.6f;

// Names are file stems, so map_normal_01.xml gives "map_normal_01". The set sorts them, since
// directory iteration has no fixed order, and subfolders are not entered.
std::set<std::string> ShippedScenes() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::AssetRoot() / "LevelData")) {
    if (entry.path().extension() == ".xml") names.insert(entry.path().stem().string());
  }
  return names;
}

// The walls' footprints, grown by a block's radius.
struct Rect {
  float minX, minZ, maxX, maxZ;
  // The comparisons are strict, so a block that just touches a wall counts as free.
  bool Contains(Vector3 p) const { return p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ; }
};

// Looks at the scene root's direct children only; a wall nested in a group would not be found.
std::vector<Rect> Walls(const engine::GameObject& root) {
  std::vector<Rect> walls;
  for (int i = 0; i < root.GetTransform().ChildCount(); ++i) {
    const engine::Transform& piece = *root.GetTransform().GetChild(i);
    if (piece.GetGameObject().Name() != LevelPrefabs::kWall) continue;
    const Vector3 at = piece.Position();
    // The scale serves as the wall's full size and any rotation is ignored. A wall 2 wide at x = 3
    // has half 1 + 0.6 and covers x from 1.4 to 4.6.
    const Vector3 half = piece.LossyScale() * 0.5f + Vector3{kBlockRadius, 0, kBlockRadius};
    walls.push_back({at.x - half.x, at.z - half.z, at.x + half.x, at.z + half.z});
  }
  return walls;
}

bool Walled(const std::vector<Rect>& walls, Vector3 p) {
  return std::any_of(walls.begin(), walls.end(), [p](const Rect& wall) { return wall.Contains(p); });
}

using ShippedScenesTest = level_test::LevelWorld;

TEST_F(ShippedScenesTest, TheLevelsNameExactlyTheShippedScenes) {
  std::set<std::string> named;
  // Levels sharing a map collapse into one entry. The comparison then fails both for a level
  // without a file and for a file without a level.
  for (const auto& [id, row] : ConfigLoadManager::levelConfig().dict()) named.insert(row.map_id);
  EXPECT_EQ(named, ShippedScenes());
}

TEST_F(ShippedScenesTest, EveryShippedSceneBuildsItsCameraPathDoorAndBorders) {
  for (const std::string& name : ShippedScenes()) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    Level* scene = XmlToScene::LoadScene(name);
    ASSERT_NE(scene, nullptr);
    const engine::GameObject& root = scene->GetGameObject();
    const Path_Camera* path = Path_Camera::Instance();
    ASSERT_NE(path, nullptr);
    // Shows that Instance() belongs to the scene just built and not to one from an earlier pass.
    EXPECT_EQ(path->GetGameObject().GetComponentInParent<Level>(), scene);
    const std::vector<engine::Ref<engine::GameObject>>& stops = path->pathPoints;
    const bool boss = name.starts_with("map_boss");
    EXPECT_GE(stops.size(), boss ? 6u : 4u);
    EXPECT_LE(stops.size(), boss ? 8u : 6u);
    // front() and back() below are undefined on an empty vector, so this has to stop the test.
    ASSERT_FALSE(stops.empty());
    const Vector3 first = stops.front()->GetTransform().Position();
    const Vector3 last = stops.back()->GetTransform().Position();
    // Read before any frame has run: loading alone must put the camera 30 above the first stop.
    EXPECT_TRUE(engine::NearlyEqual(CameraCtrl::Instance()->GetTransform().Position(), {first.x, 30, first.z}));

    const std::vector<Rect> walls = Walls(root);
    EXPECT_FALSE(Walled(walls, first)) << "the ship starts in a wall";
    // Starts far below any stop, so the first comparison passes; after that each stop must lie
    // strictly further on than the one before.
    float previousZ = -1e9f;
    for (const engine::Ref<engine::GameObject>& stop : stops) {
      const engine::Transform& at = stop->GetTransform();
      SCOPED_TRACE(stop->Name());
      EXPECT_FLOAT_EQ(at.Position().x, 0.0f);
      EXPECT_GT(at.Position().z, previousZ);
      previousZ = at.Position().z;
      EXPECT_GE(at.ChildCount(), 3);
      EXPECT_LE(at.ChildCount(), 6);
      for (int i = 0; i < at.ChildCount(); ++i) {
        const Vector3 spawn = at.GetChild(i)->Position();
        EXPECT_LT(std::fabs(spawn.x), kHalfWidth - kBlockRadius);
        EXPECT_GT(spawn.z, at.Position().z);
        // With the stop at z = 10, a spawn point must lie between 10 and 10 + 12 - 0.6 = 21.4,
        // both ends excluded.
        EXPECT_LT(spawn.z, at.Position().z + kHalfHeight - kBlockRadius);
        EXPECT_FALSE(Walled(walls, spawn)) << "spawn point " << i << " is in a wall";
      }
    }

    const LevelLight* door = LevelLight::Instance();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetGameObject().GetComponentInParent<Level>(), scene);
    const Vector3 doorAt = door->GetTransform().Position();
    EXPECT_LT(std::fabs(doorAt.x), kHalfWidth);
    EXPECT_LT(std::fabs(doorAt.z - last.z), kHalfHeight);
    EXPECT_FALSE(Walled(walls, doorAt));

    // The world limits and borders are read after one frame. The limits' y holds a z value: a
    // first stop at z = 0 gives MIN_WORLD.y = -12.
    engine_.StepFrame();
    EXPECT_FLOAT_EQ(values->MIN_WORLD.x, -kHalfWidth);
    EXPECT_FLOAT_EQ(values->MIN_WORLD.y, first.z - kHalfHeight);
    EXPECT_FLOAT_EQ(values->MAX_WORLD.x, kHalfWidth);
    EXPECT_FLOAT_EQ(values->MAX_WORLD.y, last.z + kHalfHeight);
    for (const std::string_view border :
         {GameValues::BORDER_UP, GameValues::BORDER_DOWN, GameValues::BORDER_LEFT, GameValues::BORDER_RIGHT}) {
      EXPECT_NE(root.GetTransform().Find(std::string(LevelPrefabs::kBorder) + "/" + std::string(border)), nullptr)
          << border;
    }
    for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_FALSE(log.Contains("camera"));

    // The scene is destroyed and a frame run before the next file is loaded, so the next pass does
    // not meet this one's path or door.
    engine_.GetScene().Destroy(scene->GetGameObject());
    engine_.StepFrame();
  }
}

}  // namespace
}  // namespace game
