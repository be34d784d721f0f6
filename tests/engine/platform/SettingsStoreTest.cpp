// The settings file: round trips, damaged lines and files, bad keys, when it is written.
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileIO.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {

// The store reads its file when constructed and writes it again as soon as SetInt or DeleteKey
// changes something, so tests can inspect the file right after a call or open a second store on
// it. Save only has work to do when an earlier write failed. Damaged content is reported at load
// but stays in place until the first save, which moves the old file aside under a name made from
// the clock. Tests of that name fix the global Clock and must hand it back with UseSystem.
TEST(SettingsStore, ValuesSetAreInTheFileSortedAndReloadInANewStore) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.txt";
  {
    SettingsStore store(file);
    store.SetInt("sound", 1);
    store.SetInt("音量 music", -7);
    store.SetInt("lang", 2);
    store.SetInt("max", 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, so
    // negating it would not be an int expression.
    store.SetInt("min", -2147483647 - 1);
    store.SetInt("sound", 0);
  }
  // Setting sound twice leaves one line with the later value. The order is by bytes, so the key
  // starting with a non-ASCII character comes after the ASCII ones.
  EXPECT_EQ(ReadWholeFile(file), "lang=2\nmax=2147483647\nmin=-2147483648\nsound=0\n音量 music=-7\n");
  const SettingsStore reloaded(file);
  EXPECT_EQ(reloaded.GetInt("sound", 9), 0);
  EXPECT_EQ(reloaded.GetInt("音量 music"), -7);
  EXPECT_EQ(reloaded.GetInt("max"), 2147483647);
  EXPECT_EQ(reloaded.GetInt("min"), -2147483647 - 1);
}

TEST(SettingsStore, MissingKeyGivesTheDefaultAndDeleteKeyPersists) {
  const TempFolder folder;
  // Created before the store, so the final check also proves that opening a store with no file
  // logs nothing.
  const LogCapture capture;
  SettingsStore store(folder / "settings.txt");
  EXPECT_FALSE(store.HasKey("vibrate"));
  EXPECT_EQ(store.GetInt("vibrate"), 0);
  EXPECT_EQ(store.GetInt("vibrate", 3), 3);
  store.SetInt("vibrate", 1);
  store.SetInt("sound", 1);
  EXPECT_TRUE(store.HasKey("vibrate"));
  store.DeleteKey("vibrate");
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.HasKey("vibrate"));
  // A second store sees only what is on disk, which shows that the deletion was written and not
  // just applied in memory.
  EXPECT_FALSE(SettingsStore(folder / "settings.txt").HasKey("vibrate"));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(SettingsStore, DamagedLinesAreSkippedWithWarningAndGoodOnesLoad) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.txt";
  const std::string lines[] = {
      "good=5",  "no equals sign", "=5",      "empty=", "word=abc", "big=2147483648", "small=-2147483649", "float=1.5",
      "plus=+5", "space= 5",       "tail=5x", "",       "crlf=3\r", "a=b=1",          "max=2147483647",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  ASSERT_TRUE(WriteFileAtomically(file, text));

  const LogCapture capture;
  const SettingsStore store(file);
  EXPECT_EQ(store.GetInt("good"), 5);
  EXPECT_EQ(store.GetInt("crlf"), 3);
  EXPECT_EQ(store.GetInt("max"), 2147483647);
  // Both a and a=b are looked up because a=b=1 could be split at either equals sign; the line must
  // be dropped, not read one way or the other.
  for (const char* key : {"", "empty", "word", "big", "small", "float", "plus", "space", "tail", "a", "a=b"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
  const int badLines[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14};
  for (const int line : badLines) EXPECT_EQ(capture.Count(fmt::format("line {}:", line)), 1) << line;
  // Together with the loop above, the equal total proves that the good lines and the blank one
  // caused no warning.
  EXPECT_EQ(capture.Lines().size(), std::size(badLines));
  EXPECT_EQ(capture.Count("settings.txt"), static_cast<int>(std::size(badLines)));
}

TEST(SettingsStore, KeysWithEqualsNewlineOrNulAreRejected) {
  const TempFolder folder;
  SettingsStore store(folder / "settings.txt");
  // The length is passed explicitly because a string built from the bare literal would end at the
  // NUL and become the valid key a.
  const std::string badKeys[] = {"", "a=b", "a\nb", std::string("a\0b", 3)};
  for (const std::string& key : badKeys) {
    // A new capture for each key keeps the count of one line per rejected key.
    const LogCapture capture;
    store.SetInt(key, 1);
    EXPECT_FALSE(store.HasKey(key));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    // The key containing a newline must not split its own error message over two lines.
    EXPECT_EQ(capture.Lines()[0].text.find('\n'), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.txt"));
}

TEST(SettingsStore, WritesOnlyWhenSomethingChanged) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.txt";
  SettingsStore store(file);
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(file));
  store.SetInt("sound", 1);
  // Deleting the file behind the store's back makes a later write visible: if setting the same
  // value or deleting an absent key wrote anything, the file would be back.
  std::filesystem::remove(file);
  store.SetInt("sound", 1);
  store.DeleteKey("missing");
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SettingsStore, FailedSaveIsLoggedAndRetriedByTheNextSave) {
  const TempFolder folder;
  // The parent folder does not exist yet, so writes fail until the test creates it.
  const std::filesystem::path file = folder / "later" / "settings.txt";
  SettingsStore store(file);
  const LogCapture capture;
  store.SetInt("sound", 1);
  EXPECT_TRUE(capture.Contains("cannot save settings"));
  // The failed write leaves the change pending, so Save tries again and fails again instead of
  // reporting that there is nothing to do.
  EXPECT_FALSE(store.Save());
  std::filesystem::create_directory(folder / "later");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(ReadWholeFile(file), "sound=1\n");
}

// A folder where the file should be cannot be read as text at all.
TEST(SettingsStore, UnreadableFileIsMovedAsideBeforeTheFirstSave) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.txt";
  std::filesystem::create_directory(file);
  Clock::SetFixed(LocalDateTime::FromUnix(1709208000, 0, 8 * 3600));  // 2024-02-29 20:00:00 local
  {
    const LogCapture capture;
    SettingsStore store(file);
    EXPECT_TRUE(capture.Contains("settings file " + file.string() + " cannot be read"));
    EXPECT_FALSE(store.HasKey("sound"));
    // Loading only reports the problem; the move waits for the SetInt below, so merely opening a
    // store never displaces the file.
    EXPECT_TRUE(std::filesystem::is_directory(file));

    store.SetInt("sound", 1);
    const std::filesystem::path aside = folder / "settings.txt.damaged-20240229-200000";
    EXPECT_TRUE(std::filesystem::is_directory(aside));
    EXPECT_TRUE(capture.Contains("moved aside to " + aside.string()));
    EXPECT_EQ(ReadWholeFile(file), "sound=1\n");
  }
  Clock::UseSystem();
}

// Skipped lines would vanish with the next save, so the old file is kept beside the new one.
TEST(SettingsStore, FileWithDamagedLinesIsKeptAsideOnSave) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.txt";
  // This takes the name that the clock, fixed at the epoch, would produce, so the store has to add
  // -2 instead of overwriting the earlier copy.
  ASSERT_TRUE(WriteFileAtomically(folder / "settings.txt.damaged-19700101-000000", "earlier copy"));
  ASSERT_TRUE(WriteFileAtomically(file, "sound=1\nbroken\n"));
  Clock::SetFixed(LocalDateTime::FromUnix(0, 0, 0));
  {
    SettingsStore store(file);
    store.SetInt("music", 1);
  }
  Clock::UseSystem();
  EXPECT_EQ(ReadWholeFile(folder / "settings.txt.damaged-19700101-000000"), "earlier copy");
  EXPECT_EQ(ReadWholeFile(folder / "settings.txt.damaged-19700101-000000-2"), "sound=1\nbroken\n");
  // The readable value from the damaged file survives beside the new one; only the broken line is
  // gone.
  EXPECT_EQ(ReadWholeFile(file), "music=1\nsound=1\n");
}

}  // namespace engine
