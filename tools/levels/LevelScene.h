// Lays out one level scene from its layout: floor, decoration, borders, walls, markers, the exit
// door, the camera stops with their spawn points, and the camera path.
#pragma once

#include "tools/levels/SceneLayouts.h"
#include "tools/levels/SceneObject.h"

namespace tools {

class LevelScene {
 public:
  // The same layout always gives the same scene: the random picks are seeded by the scene's name.
  static SceneFile Build(const SceneLayout& layout);
};

}  // namespace tools
