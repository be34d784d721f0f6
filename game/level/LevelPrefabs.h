// The "LevelPrefab/" templates that level scene files are built from: camera path, spawn points,
// borders, walls, exit door and floor decoration.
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

  // Border colliders reach this far out from the field's edge, in world units.
  static constexpr float kBorderThickness = 1.0f;

  // Registers (again) every template.
  static void RegisterAll();
};

}  // namespace game
