// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Larger than any table, scene, layout or save the game writes (a save is a few KB).
inline constexpr size_t kReadLimit = size_t{4} << 20;

// The file's bytes, or nullopt (with a one-line `error`) when it is missing, cannot be read, is not a
// regular file (a FIFO, a device) or is longer than `limit`. Never blocks on the file's kind.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                         size_t limit = kReadLimit);

// Replaces `path` with `bytes` so that a crash leaves either the old file or the new one,
// never a mix. On failure the old file is untouched, no temporary file remains, and `error`
// gets a one-line reason. Does not log: the caller knows what it was saving.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Called after every write that succeeded: where files live only in memory until copied out (the
// browser's data folder), the listener starts the copy. Null for none.
void SetFileWriteListener(void (*listener)());

// Removes the temporary files WriteFileAtomically leaves when the process dies between writing and
// renaming ("<name>.tmp-<pid>-<n>") from `folder`; only safe while no other process writes there.
// Returns how many went.
int RemoveStaleTempFiles(const std::filesystem::path& folder);

// The steps of WriteFileAtomically, for tests that interrupt a save at each of them.
enum class WriteStep { Wrote, BeforeSync, Synced, BeforeRename, Renamed };
// Called at every step (after each write call, around the sync and the rename); null: none. A test
// hook that ends the process there shows what a crash at that moment leaves on disk.
void SetWriteStepHook(void (*hook)(WriteStep step));

// A free name beside `file` that says why and when a copy was put there:
// "PlaneData8.dat.damaged-20240131-235959", then "-2", "-3", ... when that name is taken.
std::filesystem::path StampedSiblingName(const std::filesystem::path& file, std::string_view why);

}  // namespace engine
