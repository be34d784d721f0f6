// Writes a scene file as XML: the scene element, then one gameObject element per object with its
// position, rotation and scale before its children.
#pragma once

#include "tools/levels/SceneObject.h"

#include <filesystem>
#include <string>

namespace tools {

class SceneWriter {
 public:
  static std::string Text(const SceneFile& scene);
  // Writes <folder>/<scene name>.xml; false (and a message on stderr) when it cannot.
  static bool Save(const SceneFile& scene, const std::filesystem::path& folder);
};

}  // namespace tools
