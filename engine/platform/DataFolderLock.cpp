// flock() on a lock file: the kernel drops it with the process, so a killed game never leaves it stale.
#include "engine/platform/DataFolderLock.h"

#include "engine/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
  if (!EnsureFolder(folder, error)) return nullptr;
  const std::filesystem::path file = folder / kFileName;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (error != nullptr) *error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(fd);
    if (error != nullptr) {
      *error = reason == EWOULDBLOCK ? "another game is running on the data folder " + folder.string()
                                     : "cannot lock " + file.string() + ": " + std::strerror(reason);
    }
    return nullptr;
  }
  // Holding the lock, no other game writes here: temporary files are left from a save that was cut short.
  if (const int removed = RemoveStaleTempFiles(folder); removed > 0) {
    Log::Info("removed {} temporary files of interrupted saves from {}", removed, folder.string());
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { close(fd_); }

}  // namespace engine
