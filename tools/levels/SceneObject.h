// One object of a scene file: a template's name or a group's, where it stands, and its children.
#pragma once

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace tools {

struct SceneObject {
  std::string name;
  engine::Vector3 position;  // world
  engine::Vector3 scale = engine::Vector3::One();
  std::vector<SceneObject> children;  // read only when `name` is no template
};

// A whole scene file: the root's name, its length along z, and the top-level objects.
struct SceneFile {
  std::string name;
  float length = 0.0f;
  std::vector<SceneObject> objects;
};

}  // namespace tools
