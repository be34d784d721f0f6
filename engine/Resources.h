// Shipped resources by path: texts under the asset root ("Config/LevelConfig" is assets/Config/LevelConfig.xml),
// templates ("Enemy/Enemy001"), sprites ("Image/B_gear") and clips ("Audio/bome3") registered by path.
// The asset root is the process's; each engine has its own registrations (its ResourceRegistry), and
// these reach the running engine's.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Resources {
 public:
  // Fills a freshly made root object: its components, fields and children.
  using Builder = std::function<void(GameObject& root)>;

  static void SetAssetRoot(std::filesystem::path root);
  static const std::filesystem::path& AssetRoot();
  // The file a text resource path resolves to (".xml", then ".txt", then the path as given).
  static std::optional<std::filesystem::path> FindText(std::string_view path);
  // The whole text of a resource; nullopt when it is missing or unreadable.
  static std::optional<std::string> LoadText(std::string_view path);

  // Registering a path again replaces what was there.
  static void RegisterTemplate(std::string path, Builder build);
  // A new object named after the template's last path part, built while inactive and then activated
  // (unless the builder deactivated it), so every Awake sees the whole tree. Null when there is no such template.
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

  // The sprite's and the clip's name become the last part of the path.
  static const Sprite& RegisterSprite(std::string path, Sprite sprite);
  static const Sprite* FindSprite(std::string_view path);
  static const AudioClip& RegisterClip(std::string path, AudioClip clip);
  static const AudioClip* LoadClip(std::string_view path);

  // A template, sprite, clip or text resource at this path.
  static bool Exists(std::string_view path);
};

}  // namespace engine
