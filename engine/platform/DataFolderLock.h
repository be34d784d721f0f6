// One game per data folder: an advisory lock on a file in the folder, held while the game runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "gearfall.lock";

  // Takes the folder's lock (creating the folder and the lock file when needed); null, with a one-line
  // `error`, when another process holds it or the lock cannot be taken. Released when destroyed or
  // when the process ends, however it ends. Taking it removes the temporary files of saves that were
  // interrupted (RemoveStaleTempFiles).
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string* error);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
