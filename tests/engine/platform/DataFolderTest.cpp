// Choosing the data folder from the command line and the environment, and creating it.
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "tests/engine/platform/FakeEnvironment.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {

// Resolving and creating the folder are separate steps: ResolveDataFolder picks a path from the
// override and the environment reader passed in, and EnsureFolder makes a folder on disk. The
// first is therefore tested with made-up variables, the second inside temporary folders.
TEST(DataFolder, ResolvesByOverrideThenXdgThenHome) {
  struct Case {
    std::optional<std::filesystem::path> override;
    std::map<std::string, std::string> env;
    std::filesystem::path expected;
  };
  // An override is taken as it stands, even a relative one, with no name appended. XDG_DATA_HOME
  // counts only when it is an absolute path: empty and "xdg" both fall through to HOME.
  const Case cases[] = {
      {"/tmp/mine", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/tmp/mine"},
      {"relative/dir", {}, "relative/dir"},
      {{}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/gearfall"},
      {{}, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/gearfall"},
      {{}, {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}}, "/home/p/.local/share/gearfall"},
      {{}, {{"HOME", "/home/p"}}, "/home/p/.local/share/gearfall"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveDataFolder(c.override, FakeEnvironment(c.env)), c.expected) << c.expected;
  }
}

TEST(DataFolder, WithoutHomeFallsBackToWorkingFolderWithWarning) {
  const LogCapture capture;
  EXPECT_EQ(ResolveDataFolder({}, FakeEnvironment({{"HOME", ""}})), "./gearfall-data");
  EXPECT_TRUE(capture.Contains("./gearfall-data"));
  // Must stop the test on a mismatch, since the next line reads element 0.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
}

TEST(DataFolder, EnsureFolderCreatesParentsAndAcceptsExisting) {
  const TempFolder temp;
  const std::filesystem::path folder = temp / "a" / "b" / "gearfall";
  EXPECT_TRUE(EnsureFolder(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(EnsureFolder(folder));
}

TEST(DataFolder, EnsureFolderFailsWhenAFileIsInTheWay) {
  const TempFolder temp;
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // call.
  std::ofstream(temp / "gearfall") << "not a folder";
  std::string error;
  EXPECT_FALSE(EnsureFolder(temp / "gearfall", &error));
  EXPECT_NE(error.find("gearfall"), std::string::npos) << error;
  EXPECT_FALSE(EnsureFolder(temp / "gearfall" / "inner", &error));
}

}  // namespace engine
