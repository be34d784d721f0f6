// One game per data folder: a second lock on the same folder is refused until the first goes.
#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>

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

}  // namespace engine
