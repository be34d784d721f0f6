// Scene files read with pugixml: the `scene` element, then `gameObject` elements with their three vectors.
#include "game/level/XmlToScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/data/XmlNesting.h"
#include "game/level/Level.h"
#include "game/level/Path_Camera.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <type_traits>

namespace game {
namespace {

// Turns the XML of a scene file into a tree of game objects under a new root that carries a Level.
// LoadScene fetches the text and hands it to BuildScene, which makes every check that can reject
// the whole file before it creates the first object, so a rejected file leaves nothing behind in
// the scene. CreateObject then walks the `gameObject` elements depth first and reads each one's
// vectors into a Placement. An unreadable element costs only itself and what is nested in it. One
// set of unknown names travels through the whole recursion, which limits the warnings to one per
// name and file.
struct Placement {
  engine::Vector3 position;  // world
  engine::Vector3 rotation;  // world, Euler degrees
  engine::Vector3 scale;     // local
};

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  // Blank text has to leave here, as the length below needs a real first position. For " 12 " the
  // positions are 1 and 2, giving a length of 2.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Whole attribute text as one number; a missing attribute reads as empty and fails.
template <typename Number>
bool ParseNumber(const pugi::xml_attribute& attribute, Number& value) {
  std::string_view text = Trim(attribute.value());
  // std::from_chars takes a minus sign but no leading plus, so "+3.5" is handed on as "3.5".
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit; the end check is what rejects "12px",
  // or "3.5" read as an integer.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  // std::from_chars also reads "inf" and "nan" as floating-point values, which no transform or
  // length can use.
  if constexpr (std::is_floating_point_v<Number>) return std::isfinite(value);
  return true;
}

bool IsElement(const pugi::xml_node& node, const char* name) {
  return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// The first element of that name below the object in document order, not looking inside nested
// objects: their vectors are theirs.
pugi::xml_node FindOwn(const pugi::xml_node& object, const char* name) {
  for (const pugi::xml_node& child : object.children()) {
    if (child.type() != pugi::node_element || IsElement(child, "gameObject")) continue;
    if (IsElement(child, name)) return child;
    // Descends into wrapper elements, so a vector may sit deeper than directly under its object.
    // The nesting check in BuildScene bounds this recursion.
    if (const pugi::xml_node found = FindOwn(child, name)) return found;
  }
  return {};
}

bool ReadVector(const pugi::xml_node& object, const char* name, engine::Vector3& vector) {
  const pugi::xml_node element = FindOwn(object, name);
  // A failure partway leaves the vector partly filled; CreateObject then skips the element and
  // drops the placement.
  return element && ParseNumber(element.attribute("x"), vector.x) && ParseNumber(element.attribute("y"), vector.y) &&
         ParseNumber(element.attribute("z"), vector.z);
}

// Null when all three vectors were read, else the name of the one missing or unreadable.
const char* ReadPlacement(const pugi::xml_node& object, Placement& placement) {
  if (!ReadVector(object, "position", placement.position)) return "position";
  if (!ReadVector(object, "rotation", placement.rotation)) return "rotation";
  if (!ReadVector(object, "scale", placement.scale)) return "scale";
  return nullptr;
}

void Place(engine::GameObject& object, const Placement& placement) {
  engine::Transform& transform = object.GetTransform();
  transform.SetPosition(placement.position);
  transform.SetRotation(engine::Quaternion::Euler(placement.rotation));
  transform.SetLocalScale(placement.scale);
}

// A template brings its own children; the element's nested objects are then not read.
engine::GameObject* InstantiatePrefab(const std::string& objectName, engine::GameObject& parent) {
  const std::string path = std::string(XmlToScene::kPrefabPath) + objectName;
  // Null stands for both a missing template and a failed instantiation; CreateObject treats the
  // two alike and builds a plain object.
  return engine::Resources::Exists(path) ? engine::Resources::Instantiate(path, &parent) : nullptr;
}

// Neither a template nor a group of objects: a misspelt template, most likely. A camera stop may hold
// no spawn points, so the stops' own group is not asked.
bool IsUnknownObject(const pugi::xml_node& element, const engine::GameObject& parent) {
  return !element.child("gameObject") && parent.Name() != Path_Camera::kStopsGroup;
}

pugi::xml_node FindScene(const pugi::xml_document& document) {
  // The search covers the whole document depth first, so the scene element need not be the root;
  // the first one found wins.
  return document.find_node([](const pugi::xml_node& node) { return IsElement(node, "scene"); });
}

}  // namespace

Level* XmlToScene::LoadScene(std::string_view p_name) {
  const std::string file = std::string(kScenePath) + std::string(p_name);
  const std::optional<std::string> text = engine::Resources::LoadText(file);
  if (!text) {
    engine::Log::Error("scene file '{}' cannot be loaded: it is missing or unreadable", file);
    return nullptr;
  }
  return BuildScene(*text, file);
}

Level* XmlToScene::BuildScene(std::string_view p_text, std::string_view p_file) {
  const std::string file(p_file);
  pugi::xml_document document;
  // pugixml copies the buffer here, so the document does not depend on `p_text` staying alive.
  const pugi::xml_parse_result parsed = document.load_buffer(p_text.data(), p_text.size());
  if (!parsed) {
    engine::Log::Error("scene file '{}' is not valid XML: {} at offset {}", file, parsed.description(), parsed.offset);
    return nullptr;
  }
  // The builder below recurses with the nesting.
  if (NestedDeeperThan(document)) {
    engine::Log::Error("scene file '{}' is broken: its elements nest deeper than {}", file, kMaxXmlNesting);
    return nullptr;
  }
  const pugi::xml_node scene = FindScene(document);
  if (!scene) {
    engine::Log::Error("scene file '{}' has no scene element", file);
    return nullptr;
  }
  const pugi::xml_attribute sceneName = scene.attribute("sceneName");
  float length = 0.0f;
  int height = 0;
  // Only the presence of sceneName is tested, so an empty one passes. The type of `height` makes
  // the parse strict: "3" is accepted and "3.5" is not.
  if (!sceneName || !ParseNumber(scene.attribute("length"), length) ||
      !ParseNumber(scene.attribute("height"), height)) {
    engine::Log::Error("scene file '{}': its scene element needs sceneName, a decimal length and an integer height",
                       file);
    return nullptr;
  }
  engine::GameObject& root = engine::Engine::Current().GetScene().CreateObject(sceneName.value());
  // The Level goes on the root before any child exists, because a Path_Camera waking further down
  // looks up through its parents for it to name the scene in its messages.
  Level& level = *root.AddComponent<Level>();
  level.length = length;
  level.layer_height = static_cast<float>(height);
  std::set<std::string> unknown;
  CreateObject(scene, root, file, unknown);
  return &level;
}

void XmlToScene::CreateObject(const pugi::xml_node& p_parentNode, engine::GameObject& p_parentObj,
                              std::string_view p_file, std::set<std::string>& p_unknown) {
  // Document order matters: Path_Camera looks for its stops' group when it wakes, so a group
  // written earlier must be built earlier.
  for (const pugi::xml_node& element : p_parentNode.children("gameObject")) {
    const std::string objectName = element.attribute("objectName").value();
    Placement placement;
    // Read before anything is created, so a skipped element leaves no half-placed object.
    if (const char* missing = ReadPlacement(element, placement)) {
      engine::Log::Warning("scene file '{}': gameObject '{}' skipped with its children: no readable {}", p_file,
                           objectName, missing);
      continue;
    }
    engine::GameObject* made = InstantiatePrefab(objectName, p_parentObj);
    const bool fromTemplate = made != nullptr;
    if (!fromTemplate) made = &p_parentObj.GetScene().CreateObject(objectName, &p_parentObj);
    made->SetName(objectName);
    // Position and rotation are world values, so the object is placed before its nested objects
    // are built; moving it afterwards would carry them away from their own positions.
    Place(*made, placement);
    if (fromTemplate) continue;
    // The insert runs only for unknown objects and reports true the first time: three elements
    // with the same unknown name give three empty objects and one warning.
    if (IsUnknownObject(element, p_parentObj) && p_unknown.insert(objectName).second) {
      engine::Log::Warning(
          "scene file '{}': '{}' is no object the game knows (no template {}{}, nothing inside it); "
          "built as an empty object",
          p_file, objectName, kPrefabPath, objectName);
    }
    CreateObject(element, *made, p_file, p_unknown);
  }
}

}  // namespace game
