// One game per data folder: a second lock on the same folder is refused until the first goes.
#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>

#include "engine/platform/FileIO.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {

TEST(DataFolderLock, SecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  const TempFolder folder;
  std::string error;
  std::unique_ptr<DataFolderLock> first = DataFolderLock::Acquire(folder / "data", &error);
  ASSERT_NE(first, nullptr) << error;

  EXPECT_EQ(DataFolderLock::Acquire(folder / "data", &error), nullptr);
  EXPECT_EQ(error, "another game is running on the data folder " + (folder / "data").string());
  EXPECT_NE(DataFolderLock::Acquire(folder / "other", &error), nullptr) << error;

  first.reset();
  EXPECT_NE(DataFolderLock::Acquire(folder / "data", &error), nullptr) << error;
}

// A kill between writing and renaming leaves a temporary file; the next game to take the folder removes it.
TEST(DataFolderLock, TakingTheFolderRemovesTemporaryFilesOfInterruptedSaves) {
  const TempFolder folder;
  struct Case {
    const char* name;
    bool stale;
  };
  const Case cases[] = {{"PlaneData8.dat.tmp-4242-0", true},
                        {"settings.txt.tmp-17-3", true},
                        {"PlaneData8.dat", false},
                        {"PlaneData8.dat.repaired-20191009-140307", false},
                        {"notes.tmp-old", false},
                        {".tmp-1-2", false}};
  for (const Case& c : cases) ASSERT_TRUE(WriteFileAtomically(folder / c.name, "x"));

  const std::unique_ptr<DataFolderLock> lock = DataFolderLock::Acquire(folder.Path(), nullptr);

  ASSERT_NE(lock, nullptr);
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.stale) << c.name;
}

}  // namespace engine
