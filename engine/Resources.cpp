// Text resources from the asset root; templates, sprites and clips from the running engine's registry.
#include "engine/Resources.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResourceRegistry.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

// Where the program's files are: one folder for the whole process (the command line's choice).
std::filesystem::path& Root() {
  static std::filesystem::path root = "assets";
  return root;
}

// Looked up afresh on each call, so registrations follow whichever engine is current.
ResourceRegistry& Registered() { return Engine::Current().GetResources(); }

std::string_view LastPart(std::string_view path) {
  // "Image/B_gear" gives "B_gear"; a path without a slash comes back whole. The view points into
  // the caller's text.
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

template <typename Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view path) {
  // The maps compare with std::less<>, so a string_view is searched for without building a string.
  const auto it = map.find(path);
  return it != map.end() ? &it->second : nullptr;
}

GameObject& Workbench(Scene& scene) {
  Ref<GameObject>& workbench = Registered().workbench;
  // The handle reads null once the scene has destroyed the holder, and a new one is then made on
  // demand.
  if (!workbench || &workbench->GetScene() != &scene) {
    GameObject& made = scene.CreateObject("Resources workbench");
    made.SetActive(false);
    workbench = &made;
  }
  return *workbench;
}

}  // namespace

void Resources::SetAssetRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& Resources::AssetRoot() { return Root(); }

std::optional<std::filesystem::path> Resources::FindText(std::string_view path) {
  // The test is on plain text, not on path parts: "a..b" is turned down just like "../a".
  if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
  const std::filesystem::path base = AssetRoot() / std::filesystem::path(path);
  for (const char* extension : {".xml", ".txt", ""}) {
    std::filesystem::path candidate = base;
    // Appends to the file name without a separator and replaces nothing: "Config/a.b" is tried as
    // "a.b.xml", "a.b.txt", then "a.b".
    candidate += extension;
    std::error_code error;
    // With an error_code a failed check returns false instead of throwing, and the next extension
    // gets its turn.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = FindText(path);
  // A missing resource is silent; only a file that was found but could not be read is logged.
  if (!file) return std::nullopt;
  std::string error;
  std::optional<std::string> text = ReadWholeFile(*file, &error);
  if (!text) Log::Error("resource {} cannot be read: {}", path, error);
  return text;
}

void Resources::RegisterTemplate(std::string path, Builder build) {
  Registered().templates.insert_or_assign(std::move(path), std::move(build));
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
  // Checked before anything is created, so an unknown path leaves the scene as it was.
  const Builder* build = Lookup(Registered().templates, path);
  if (build == nullptr) {
    Log::Error("no template '{}' to instantiate", path);
    return nullptr;
  }
  Scene& scene = Engine::Current().GetScene();
  GameObject& root = scene.CreateObject(std::string(LastPart(path)), &Workbench(scene));
  // A copy of the builder: building may register templates and so change the map.
  const Builder builder = *build;
  // The builder may itself call Instantiate with a parent inside this tree; that inner copy stays
  // inactive until the outer root leaves the workbench.
  builder(root);
  // Leaving the workbench activates the tree, unless the builder deactivated the root itself.
  root.GetTransform().SetParent(parent != nullptr ? &parent->GetTransform() : nullptr, false);
  return &root;
}

const Sprite& Resources::RegisterSprite(std::string path, Sprite sprite) {
  // Must come before path is moved from, since LastPart returns a view into it.
  sprite.name = LastPart(path);
  // Map entries keep their address, and registering the path again assigns in place: references
  // handed out earlier then read the new sprite.
  return Registered().sprites.insert_or_assign(std::move(path), std::move(sprite)).first->second;
}

const Sprite* Resources::FindSprite(std::string_view path) {
  const Sprite* sprite = Lookup(Registered().sprites, path);
  // A miss is only a warning, so callers have to expect null.
  if (sprite == nullptr) Log::Warning("no sprite '{}'", path);
  return sprite;
}

const AudioClip& Resources::RegisterClip(std::string path, AudioClip clip) {
  clip.name = LastPart(path);
  // As with sprites, the reference stays good across later registrations and ends with the
  // engine's registry.
  return Registered().clips.insert_or_assign(std::move(path), std::move(clip)).first->second;
}

const AudioClip* Resources::LoadClip(std::string_view path) {
  const AudioClip* clip = Lookup(Registered().clips, path);
  if (clip == nullptr) Log::Warning("no audio clip '{}'", path);
  return clip;
}

bool Resources::Exists(std::string_view path) {
  const ResourceRegistry& registry = Registered();
  // The in-memory maps are asked first, and the disk only when all three miss. Unlike the finders,
  // this logs nothing on a miss.
  return registry.templates.contains(path) || registry.sprites.contains(path) || registry.clips.contains(path) ||
         FindText(path).has_value();
}

}  // namespace engine
