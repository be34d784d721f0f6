// A hidden page is heard once per change; a finished write is heard, a failed one is not (the
// browser copies its data folder out after each write).
#include "engine/platform/FileIO.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace engine {
namespace {

TEST(PlatformVisibility, ListenerHearsEachChangeOnce) {
  Platform::Reset();
  std::vector<bool> heard;
  Platform::SetVisibilityListener([&heard](bool visible) { heard.push_back(visible); });
  for (const bool visible : {false, false, true, true, false}) Platform::SetVisible(visible);
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(Platform::Visible());
  Platform::Reset();
  EXPECT_TRUE(Platform::Visible());
}

int writesHeard = 0;

TEST(FileWriteListener, HearsFinishedWritesOnly) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gearfall-write-listener";
  std::filesystem::create_directories(folder);
  writesHeard = 0;
  SetFileWriteListener([] { ++writesHeard; });
  EXPECT_TRUE(WriteFileAtomically(folder / "a.txt", "1"));
  EXPECT_FALSE(WriteFileAtomically(folder / "no/such/folder/b.txt", "2"));
  SetFileWriteListener(nullptr);
  EXPECT_TRUE(WriteFileAtomically(folder / "a.txt", "3"));
  EXPECT_EQ(writesHeard, 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
