// Scene geometry. The camera stands over each stop with the field 13.5 wide and 24 high around it;
// stops lie along z at x 0, the first at z 0. Walls stand between stops and clear of the middle lane,
// spawn points in the upper half of their stop's view and clear of the walls, the door near the top
// of the last view.
#include "tools/levels/LevelScene.h"

#include "engine/platform/Random.h"
#include "game/level/CameraCtrl.h"
#include "game/level/LevelPrefabs.h"
#include "game/level/Path_Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace tools {
namespace {

using engine::Vector3;
using game::LevelPrefabs;

constexpr float kWidth = game::CameraCtrl::kViewWidth;
constexpr float kHalfWidth = kWidth * 0.5f;
constexpr float kHalfHeight = game::CameraCtrl::kViewHeight * 0.5f;

// Spawn points: cells of a grid across the field and above the stop, those that keep clear of the
// walls by more than a block's reach.
constexpr std::array<float, 5> kSpawnX = {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};
constexpr std::array<float, 4> kSpawnRise = {4.0f, 6.0f, 8.0f, 10.0f};
constexpr int kFewestSpawns = 3;
constexpr int kMostSpawns = 6;
constexpr float kSpawnClearance = 1.0f;

constexpr float kWallDepth = 0.75f;
constexpr float kLaneStub = 2.5f;
constexpr float kGateStub = 2.25f;
constexpr float kPillar = 1.0f;
constexpr float kPillarX = 3.0f;

constexpr float kDoorRise = 9.0f;
constexpr float kBossRise = 6.0f;
constexpr float kSawX = 4.5f;
constexpr float kSawDrop = 4.0f;  // below its stop, where the ship waits
constexpr Vector3 kSawSize{1.6f, 1.0f, 1.6f};
constexpr float kPatrolWidth = 8.0f;
constexpr float kQuicksandRise = 6.0f;
constexpr Vector3 kQuicksandSize{5.0f, 1.0f, 3.5f};
constexpr float kBounceWallX = 3.0f;
constexpr Vector3 kBounceWallSize{3.0f, 1.0f, 0.6f};

SceneObject Piece(std::string_view name, Vector3 position, Vector3 scale = Vector3::One()) {
  return {std::string(name), position, scale, {}};
}

// FNV-1a: a seed that stays with the scene's name whatever the table's order.
std::uint64_t SeedOf(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::vector<float> StopHeights(const SceneLayout& layout) {
  std::vector<float> stops{0.0f};
  for (const float gap : layout.gaps) stops.push_back(stops.back() + gap);
  return stops;
}

bool NearWall(Vector3 cell, const std::vector<SceneObject>& walls) {
  return std::any_of(walls.begin(), walls.end(), [cell](const SceneObject& wall) {
    return std::fabs(cell.x - wall.position.x) < wall.scale.x * 0.5f + kSpawnClearance &&
           std::fabs(cell.z - wall.position.z) < wall.scale.z * 0.5f + kSpawnClearance;
  });
}

// A few distinct free cells of the spawn grid, listed bottom row first.
std::vector<SceneObject> SpawnPoints(float stopZ, const std::vector<SceneObject>& walls) {
  std::vector<Vector3> cells;
  for (const float rise : kSpawnRise) {
    for (const float x : kSpawnX) {
      const Vector3 cell{x, 0.0f, stopZ + rise};
      if (!NearWall(cell, walls)) cells.push_back(cell);
    }
  }
  const size_t count =
      std::min(cells.size(), static_cast<size_t>(engine::Random::Range(kFewestSpawns, kMostSpawns + 1)));
  const int total = static_cast<int>(cells.size());
  for (size_t i = 0; i < count; ++i) {
    std::swap(cells[i], cells[static_cast<size_t>(engine::Random::Range(static_cast<int>(i), total))]);
  }
  cells.resize(count);
  std::sort(cells.begin(), cells.end(), [](Vector3 a, Vector3 b) { return a.z != b.z ? a.z < b.z : a.x < b.x; });
  std::vector<SceneObject> points;
  for (const Vector3 cell : cells) points.push_back(Piece(LevelPrefabs::kSpawnPoint, cell, {1.2f, 1.0f, 1.2f}));
  return points;
}

SceneObject CameraStops(const std::vector<float>& stops, const std::vector<SceneObject>& walls) {
  SceneObject group = Piece(game::Path_Camera::kStopsGroup, Vector3::Zero());
  for (size_t i = 0; i < stops.size(); ++i) {
    SceneObject stop = Piece("stop" + std::to_string(i), {0.0f, 0.0f, stops[i]});
    stop.children = SpawnPoints(stops[i], walls);
    group.children.push_back(std::move(stop));
  }
  return group;
}

SceneObject Stub(float side, float width, float z) {
  return Piece(LevelPrefabs::kWall, {side * (kHalfWidth - width * 0.5f), 0.0f, z}, {width, 1.0f, kWallDepth});
}

// Half-way between two stops, never across the middle lane.
std::vector<SceneObject> Walls(const SceneLayout& layout, const std::vector<float>& stops) {
  std::vector<SceneObject> walls;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const float z = (stops[i] + stops[i + 1]) * 0.5f;
    switch (layout.walls) {
      case WallStyle::Open:
        break;
      case WallStyle::Lanes:
        walls.push_back(Stub((i % 2 == 0) != layout.mirrored ? -1.0f : 1.0f, kLaneStub, z));
        break;
      case WallStyle::Gates:
        walls.push_back(Stub(-1.0f, kGateStub, z));
        walls.push_back(Stub(1.0f, kGateStub, z));
        break;
      case WallStyle::Pillars:
        for (const float side : {-1.0f, 1.0f}) {
          walls.push_back(Piece(LevelPrefabs::kWall, {side * kPillarX, 0.0f, z}, {kPillar, 1.0f, kPillar}));
        }
        break;
    }
  }
  return walls;
}

// Square tiles from the bottom edge past the top one.
void AddFloor(std::vector<SceneObject>& objects, float bottom, float length) {
  const int tiles = static_cast<int>(std::ceil(length / kWidth));
  for (int k = 0; k < tiles; ++k) {
    objects.push_back(Piece(LevelPrefabs::kFloor, {0.0f, 0.0f, bottom + kWidth * (static_cast<float>(k) + 0.5f)},
                            {kWidth, 1.0f, kWidth}));
  }
}

// Two chips per stop on the field's edges, at a random height and size.
void AddChips(std::vector<SceneObject>& objects, const std::vector<float>& stops) {
  for (const float stopZ : stops) {
    for (const float side : {-1.0f, 1.0f}) {
      const float z = stopZ + static_cast<float>(engine::Random::Range(-10, 11));
      const float size = 0.5f + 0.25f * static_cast<float>(engine::Random::Range(0, 3));
      objects.push_back(Piece(LevelPrefabs::kBgChip, {side * (kHalfWidth - 0.75f), 0.0f, z}, {size, 1.0f, size}));
    }
  }
}

// The patrol weaves up and down the whole route: blocks on a path never leave it, and the field
// must clear wherever the camera stands, so every one of them keeps coming through every view.
void AddHazards(std::vector<SceneObject>& objects, const std::vector<float>& stops) {
  const float route = stops.back() - stops.front();
  objects.push_back(
      Piece(LevelPrefabs::kPatrol, {0.0f, 0.0f, (stops.front() + stops.back()) * 0.5f}, {kPatrolWidth, 1.0f, route}));
  for (size_t i = 1; i + 1 < stops.size(); ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    objects.push_back(Piece(LevelPrefabs::kSaw, {side * kSawX, 0.0f, stops[i] - kSawDrop}, kSawSize));
  }
  const size_t middle = stops.size() / 2;
  objects.push_back(Piece(LevelPrefabs::kQuicksand, {0.0f, 0.0f, stops[middle] + kQuicksandRise}, kQuicksandSize));
  const float wallSide = middle % 2 == 0 ? -1.0f : 1.0f;
  objects.push_back(
      Piece(LevelPrefabs::kBounceWall, {wallSide * kBounceWallX, 0.0f, stops[stops.size() - 2]}, kBounceWallSize));
  objects.push_back(Piece(LevelPrefabs::kRandomPick, {0.0f, 0.0f, stops[1]}));
}

}  // namespace

SceneFile LevelScene::Build(const SceneLayout& layout) {
  engine::Random::InitState(SeedOf(layout.name));
  const std::vector<float> stops = StopHeights(layout);
  const float bottom = stops.front() - kHalfHeight;
  const float top = stops.back() + kHalfHeight;
  SceneFile scene{std::string(layout.name), top - bottom, {}};
  std::vector<SceneObject>& objects = scene.objects;
  AddFloor(objects, bottom, scene.length);
  AddChips(objects, stops);
  objects.push_back(Piece(LevelPrefabs::kBorder, {0.0f, 0.0f, (bottom + top) * 0.5f}, {kWidth, 1.0f, scene.length}));
  const std::vector<SceneObject> walls = Walls(layout, stops);
  objects.insert(objects.end(), walls.begin(), walls.end());
  if (layout.hazards) AddHazards(objects, stops);
  if (!layout.boss.empty()) objects.push_back(Piece(layout.boss, {0.0f, 0.0f, stops.back() + kBossRise}));
  objects.push_back(Piece(LevelPrefabs::kDoor, {0.0f, 0.0f, stops.back() + kDoorRise}));
  objects.push_back(Piece(LevelPrefabs::kHeroPoint, {0.0f, 0.0f, stops.front()}));
  // The path finds its stops when it wakes, so they come first.
  objects.push_back(CameraStops(stops, walls));
  objects.push_back(Piece(LevelPrefabs::kCameraPath, Vector3::Zero()));
  return scene;
}

}  // namespace tools
