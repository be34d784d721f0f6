// Whole-file reads and writes over POSIX calls: temp file, fsync, rename, fsync the folder.
#include "engine/platform/FileIO.h"

#include "engine/platform/Clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fmt/core.h>

namespace engine {
namespace {

// Reads whole files under a size limit and replaces files by writing a temporary one beside the
// target and renaming it over. WriteFileAtomically drives the write: TempPathFor names the file,
// FillAndClose writes and syncs it, and SyncFolder follows the rename. RemoveStaleTempFiles later
// recognises leftovers by the name pattern of TempPathFor, so the two must change together. The
// step hook and the write listener are process-wide pointers, null until set.
void (*writeStepHook)(WriteStep) = nullptr;

void Reached(WriteStep step) {
  if (writeStepHook != nullptr) writeStepHook(step);
}

// Returns false so that callers can report and leave in one statement. The error number is a
// parameter because a cleanup call made before this one may overwrite errno.
bool Fail(std::string* error, std::string_view what, const std::filesystem::path& path, int errorNumber) {
  if (error != nullptr) *error = fmt::format("{} {}: {}", what, path.string(), std::strerror(errorNumber));
  return false;
}

// Unique within the process by the counter, across processes by the pid.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  temp += fmt::format(".tmp-{}-{}", static_cast<long>(getpid()), counter++);
  return temp;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take just part of the bytes, so the loop drops what was written and goes on
    // with the rest; a call interrupted by a signal is repeated.
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
    Reached(WriteStep::Wrote);
  }
  return true;
}

// Takes over the descriptor and closes it on success and failure alike. The temporary file is left
// for the caller to remove.
bool FillAndClose(int fd, std::string_view bytes, const std::filesystem::path& temp, std::string* error) {
  if (!WriteAll(fd, bytes)) {
    const int saved = errno;
    close(fd);
    return Fail(error, "cannot write", temp, saved);
  }
  Reached(WriteStep::BeforeSync);
  if (fsync(fd) != 0) {
    const int saved = errno;
    close(fd);
    return Fail(error, "cannot flush", temp, saved);
  }
  Reached(WriteStep::Synced);
  // Some file systems report a failed write only at close, so its result counts too.
  if (close(fd) != 0) return Fail(error, "cannot close", temp, errno);
  return true;
}

// The rename is only durable once the folder entry itself is on disk.
void SyncFolder(const std::filesystem::path& folder) {
  // Best effort: the new file is already in place by now, so a failure here is not reported.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error, size_t limit) {
  // Without blocking: a FIFO in the file's place must not hang the game.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, "cannot open", path, errno);
    return std::nullopt;
  }
  // The reason is built before the call, so strerror(errno) is read before close can change errno.
  const auto refuse = [&](std::string reason) -> std::optional<std::string> {
    close(fd);
    if (error != nullptr) *error = fmt::format("{}: {}", path.string(), reason);
    return std::nullopt;
  };
  struct stat info {};
  if (fstat(fd, &info) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return refuse("not a regular file");
  // Checked before the reserve below, so an oversized file is turned away without allocating
  // memory for it.
  if (static_cast<unsigned long long>(info.st_size) > limit) {
    return refuse(fmt::format("{} bytes, more than the {} this file may have", info.st_size, limit));
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return refuse(std::strerror(errno));
    if (got == 0) break;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<size_t>(got) > limit) return refuse(fmt::format("more than {} bytes", limit));
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return bytes;
}

namespace {
void (*writeListener)() = nullptr;
}  // namespace

void SetFileWriteListener(void (*listener)()) { writeListener = listener; }

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const std::filesystem::path temp = TempPathFor(path);
  // O_EXCL makes the open fail if the name exists, so another file is never overwritten. Being in
  // the target's folder keeps the rename within one directory.
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create", temp, errno);
  if (!FillAndClose(fd, bytes, temp, error)) {
    unlink(temp.c_str());
    return false;
  }
  Reached(WriteStep::BeforeRename);
  // The swap happens in one step and only after the bytes were synced; renaming earlier could
  // leave a short or empty file under the real name after a crash.
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    unlink(temp.c_str());
    return Fail(error, "cannot replace", path, saved);
  }
  Reached(WriteStep::Renamed);
  const std::filesystem::path folder = path.parent_path();
  // A bare file name such as "settings" has an empty parent path, which cannot be opened; it means
  // the current folder.
  SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
  if (writeListener != nullptr) writeListener();
  return true;
}

namespace {

// "<name>.tmp-<digits>-<digits>", as TempPathFor makes them.
bool IsOurTempName(std::string_view name) {
  // Searches from the end, as the original name may contain the mark too. For "save.dat.tmp-412-7"
  // the tail is "412-7", split into "412" and "7"; "a.tmp-1-2-3" fails because "2-3" is not all
  // digits.
  const size_t mark = name.rfind(".tmp-");
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view tail = name.substr(mark + 5);
  const size_t dash = tail.find('-');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dash != std::string_view::npos && digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}

}  // namespace

void SetWriteStepHook(void (*hook)(WriteStep step)) { writeStepHook = hook; }

int RemoveStaleTempFiles(const std::filesystem::path& folder) {
  std::error_code code;
  int removed = 0;
  // The error-code overloads keep the scan from throwing on file system errors: a folder that
  // cannot be opened gives 0, and an entry that cannot be removed is left uncounted.
  for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored) || !IsOurTempName(it->path().filename().string())) continue;
    if (std::filesystem::remove(it->path(), ignored)) ++removed;
  }
  return removed;
}

std::filesystem::path StampedSiblingName(const std::filesystem::path& file, std::string_view why) {
  const LocalDateTime now = Clock::Now();
  std::filesystem::path base = file;
  base += fmt::format(".{}-{:04}{:02}{:02}-{:02}{:02}{:02}", why, now.year, now.month, now.day, now.hour, now.minute,
                      now.second);
  // Never replace an earlier copy from the same second.
  std::filesystem::path name = base;
  std::error_code ignored;
  // symlink_status looks at the link itself, so a dangling link also counts as a taken name. The
  // number is added to the base each time, giving "-2" then "-3", not "-2-3".
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ignored)); ++n) {
    name = base.string() + fmt::format("-{}", n);
  }
  return name;
}

}  // namespace engine
