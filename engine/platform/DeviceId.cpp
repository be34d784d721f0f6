// Reading, checking and making the device id.
#include "engine/platform/DeviceId.h"

#include <algorithm>
#include <random>

#include "engine/Log.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

// Keeps one random id per data folder: a stored id is used if it passes the length and digit
// checks, otherwise a new one is made, written and returned.
constexpr size_t kIdLength = 32;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsValidId(std::string_view id) { return id.size() == kIdLength && std::ranges::all_of(id, IsHexDigit); }

// The order lets "\r\n" lose both characters. Just one line ending goes, so an id followed by two
// newlines is still too long and fails the check.
std::string_view WithoutTrailingNewline(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  return text;
}

// Identity, not gameplay: it must differ between devices, so it does not come from Random.
std::string MakeId() {
  std::random_device device;
  std::string id;
  // Four values of eight digits make up kIdLength. Zero padding keeps the length constant: 0x2a
  // becomes "0000002a".
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(device()));
  return id;
}

}  // namespace

std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "device_id";
  const std::optional<std::string> stored = ReadWholeFile(file);
  if (stored) {
    const std::string_view id = WithoutTrailingNewline(*stored);
    if (IsValidId(id)) return std::string(id);
  }
  const std::string id = MakeId();
  // An empty file counts as damaged, as it was read but fails the length check; a file that could
  // not be read gives no warning here.
  if (stored) Log::Warning("device id file {} is damaged; replaced with a new id", file.string());
  std::string error;
  if (!WriteFileAtomically(file, id + "\n", &error)) Log::Error("cannot store the device id: {}", error);
  return id;
}

}  // namespace engine
