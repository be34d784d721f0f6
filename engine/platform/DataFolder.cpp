// Picking and creating the data folder.
#include "engine/platform/DataFolder.h"

#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

// Chooses the data folder from an override or environment variables, and creates it on request. An
// empty variable counts as unset, so the search moves on to the next choice. Choosing does not
// touch the disk; EnsureFolder does that separately.
std::optional<std::string> NonEmpty(const EnvironmentReader& env, const char* name) {
  std::optional<std::string> value = env(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override,
                                        const EnvironmentReader& env) {
  // The override is returned as given, with no check that it is absolute or exists.
  if (override) return *override;
  if (const auto xdg = NonEmpty(env, "XDG_DATA_HOME")) {
    const std::filesystem::path base(*xdg);
    if (base.is_absolute()) return base / "gearfall";
    // Relative values are invalid by the XDG rules, which say to ignore them.
    Log::Warning("XDG_DATA_HOME is not an absolute path ({}), ignored", *xdg);
  }
  if (const auto home = NonEmpty(env, "HOME")) return std::filesystem::path(*home) / ".local" / "share" / "gearfall";
  Log::Warning("neither XDG_DATA_HOME nor HOME is set; keeping data in ./gearfall-data");
  return "./gearfall-data";
}

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
  return ResolveDataFolder(override, SystemEnvironment());
}

bool EnsureFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  // The return value of create_directories is no use here, since it is false for a folder that
  // already exists; the error code and this check decide instead.
  if (!code && std::filesystem::is_directory(folder, code)) return true;
  if (error != nullptr) {
    // No error code at this point means that the path was examined and is not a folder.
    const std::string reason = code ? code.message() : "a file is in the way";
    *error = "cannot create data folder " + folder.string() + ": " + reason;
  }
  return false;
}

}  // namespace engine
