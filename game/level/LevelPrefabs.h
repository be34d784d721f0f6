// The "LevelPrefab/" templates that level scene files are built from: camera path, spawn points,
// borders, walls, exit door, floor decoration and the hazards.
#pragma once

#include <string_view>

namespace game {

class LevelPrefabs {
 public:
  // Template names, as a scene file's objectName gives them.
  static constexpr std::string_view kCameraPath = "CameraPath";
  static constexpr std::string_view kSpawnPoint = "SpawnPoint";
  // Placed at the middle of the fenced field and scaled to it: (width, 1, length).
  static constexpr std::string_view kBorder = "Border";
  // A solid box, one unit square before its scale.
  static constexpr std::string_view kWall = "Wall";
  static constexpr std::string_view kDoor = "Door";
  static constexpr std::string_view kFloor = "Floor";
  static constexpr std::string_view kBgChip = "BgChip";
  // Hazards and path enemies. The saw blade's name is the marker the ship and the blocks read.
  static constexpr std::string_view kSaw = "jupian";
  static constexpr std::string_view kQuicksand = "LiuSha";
  static constexpr std::string_view kBounceWall = "TanQiang";
  // A spawner with its own path points, a zigzag across (-0.5 … 0.5) before its scale.
  static constexpr std::string_view kPatrol = "Patrol";
  // Shows at most one of a saw blade, a quicksand zone and a bounce wall.
  static constexpr std::string_view kRandomPick = "Pao";
  static constexpr std::string_view kHeroPoint = "HeroPoint";

  // Border colliders reach this far out from the field's edge, in world units.
  static constexpr float kBorderThickness = 1.0f;

  // Registers (again) every template.
  static void RegisterAll();
};

}  // namespace game
