// Builds a level's world from its scene file ("LevelData/<name>"): objects from "LevelPrefab/" templates or
// as empty groups, under a root that carries the Level.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
namespace pugi {
class xml_node;
}

namespace game {

class Level;

class XmlToScene {
 public:
  static constexpr std::string_view kScenePath = "LevelData/";
  static constexpr std::string_view kPrefabPath = "LevelPrefab/";

  // The Level on the new root; null (logged, naming the file) when the file is missing, is not XML, has no
  // `scene` element or the element lacks `sceneName`, `length` or `height`.
  static Level* LoadScene(std::string_view p_name);
  // The same from the file's text; `p_file` names it in the log lines.
  static Level* BuildScene(std::string_view p_text, std::string_view p_file);

 private:
  // The objects of the `gameObject` children of `p_parentNode`, under `p_parentObj`. `p_unknown`: the
  // names already reported as neither a template nor a group, so that each is logged once.
  static void CreateObject(const pugi::xml_node& p_parentNode, engine::GameObject& p_parentObj, std::string_view p_file,
                           std::set<std::string>& p_unknown);
};

}  // namespace game
