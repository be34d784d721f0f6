// Whole-file reads and atomic writes: round trip, overwrite, failures that leave no trace.
#include "engine/platform/FileIO.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Exercises ReadWholeFile and WriteFileAtomically on a real file system. Several tests list the
// folder after a write, whether it worked or failed, so that a leftover temporary file would show
// as an extra name. Listing order is unspecified, which does not matter while at most one name is
// expected. Reads return an optional, which keeps an empty file apart from one that could not be
// read.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

TEST(FileIO, WrittenBytesReadBackExactlyAndNoTempFileRemains) {
  const TempFolder folder;
  // The explicit length 14 keeps the zero byte and what follows it; with the 40,000 letters the
  // file holds 40,014 bytes.
  const std::string bytes = std::string("line\r\n\0binary\xff", 14) + std::string(40000, 'x');
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder / "save.xml", bytes, &error)) << error;
  EXPECT_EQ(ReadWholeFile(folder / "save.xml"), bytes);
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"save.xml"});
}

TEST(FileIO, OverwriteReplacesTheWholeFile) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "a.txt", "a long first version"));
  ASSERT_TRUE(WriteFileAtomically(folder / "a.txt", "short"));
  EXPECT_EQ(ReadWholeFile(folder / "a.txt"), "short");
  // An empty file must read back as an empty string, not as nullopt.
  ASSERT_TRUE(WriteFileAtomically(folder / "a.txt", ""));
  EXPECT_EQ(ReadWholeFile(folder / "a.txt"), "");
}

TEST(FileIO, WriteIntoMissingFolderFailsWithReasonAndLeavesNothing) {
  const TempFolder folder;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "a.txt", "x", &error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  // The reason must fit on one line.
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_TRUE(Entries(folder.Path()).empty());
}

// A folder in the target's place makes the final rename fail after the temp file was written.
TEST(FileIO, FailedReplaceRemovesTempFileAndKeepsTheOldTarget) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "target");
  // A file inside makes it visible that the old folder came through with its content.
  std::ofstream(folder / "target" / "inside") << "old";
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(folder / "target", "new", &error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"target"});
  EXPECT_EQ(ReadWholeFile(folder / "target" / "inside"), "old");
}

TEST(FileIO, ReadOfMissingFileOrFolderIsEmpty) {
  const TempFolder folder;
  EXPECT_EQ(ReadWholeFile(folder / "missing.txt"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
}

// A save or table that is a FIFO, a device or huge must not hang the start or exhaust memory.
TEST(FileIO, OnlyRegularFilesUpToTheLimitAreRead) {
  const TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
  // The link leads to an endless device, so the type of its target must be judged, not that of the
  // link.
  std::filesystem::create_symlink("/dev/zero", folder / "zeros");
  // One byte over the limit of 100, while the next file meets it exactly and must be read.
  ASSERT_TRUE(WriteFileAtomically(folder / "big", std::string(101, 'x')));
  ASSERT_TRUE(WriteFileAtomically(folder / "fits", std::string(100, 'x')));
  struct Case {
    const char* name;
    const char* reason;  // empty: read
  };
  const Case cases[] = {
      {"fifo", "not a regular file"}, {"zeros", "not a regular file"}, {"big", "more than the 100"}, {"fits", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(folder / c.name, &error, 100);
    EXPECT_EQ(bytes.has_value(), std::string_view(c.reason).empty());
    // An empty reason is found at position 0 of any string, so for "fits" the check above is the
    // one that decides.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace engine
