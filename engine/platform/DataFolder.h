// Where the game keeps its files: settings, device id, save record.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Environment.h"

namespace engine {

// `override` (from --data-dir) wins; then $XDG_DATA_HOME/gearfall when that is absolute;
// then $HOME/.local/share/gearfall; with no home at all, ./gearfall-data and a warning.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override,
                                        const EnvironmentReader& env);
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

// Creates the folder and its parents; false with a one-line `error` when that fails.
bool EnsureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace engine
