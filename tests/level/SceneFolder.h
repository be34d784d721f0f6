// An asset root of hand-written scene files for one test; the shipped asset root comes back afterwards.
#pragma once

#include "engine/math/Vector.h"
#include "tests/engine/TempAssetRoot.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

class SceneFolder {
 public:
  SceneFolder() { std::filesystem::create_directories(root_ / "LevelData"); }
  SceneFolder(const SceneFolder&) = delete;
  SceneFolder& operator=(const SceneFolder&) = delete;

  // Writes LevelData/<name>.xml as given.
  void Write(std::string_view name, std::string_view text) const {
    root_.Write(std::filesystem::path("LevelData") / (std::string(name) + ".xml"), text);
  }
  // A scene element with its three attributes around `objects`.
  void WriteScene(std::string_view name, float length, int height, std::string_view objects = {}) const {
    Write(name, fmt::format("<root><scene sceneName=\"{}\" length=\"{}\" height=\"{}\">{}</scene></root>", name, length,
                            height, objects));
  }

 private:
  engine::TempAssetRoot root_;
};

// A vector element: <position x=".." y=".." z=".."/>.
inline std::string VectorXml(std::string_view tag, engine::Vector3 v) {
  return fmt::format("<{} x=\"{}\" y=\"{}\" z=\"{}\"/>", tag, v.x, v.y, v.z);
}

// A gameObject element with its three vectors before `children`.
inline std::string GameObjectXml(std::string_view name, engine::Vector3 position, std::string_view children = {},
                                 engine::Vector3 rotation = {}, engine::Vector3 scale = engine::Vector3::One()) {
  return fmt::format("<gameObject objectName=\"{}\">{}{}{}{}</gameObject>", name, VectorXml("position", position),
                     VectorXml("rotation", rotation), VectorXml("scale", scale), children);
}

}  // namespace game
