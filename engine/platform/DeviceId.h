// The device's identity: made once, kept in the data folder.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The id stored in "device_id" in `dataFolder` (32 hex characters). Makes and stores a new
// one when there is none or the stored one is damaged. If it cannot be stored, the new id is
// still returned for this run and the reason is logged.
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder);

}  // namespace engine
