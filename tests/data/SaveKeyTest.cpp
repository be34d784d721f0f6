// The save key setting: a file in the data folder, the default without one, and a bad one refused.
#include "game/data/SaveKey.h"

#include "engine/Log.h"
#include "engine/platform/FileIO.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Loads the key without a folder, from an empty folder and from folders that hold a save_key.txt,
// and compares the result: the file's text when it is well formed, the built-in key otherwise.
TEST(SaveKey, IsTheDefaultWithoutAKeyFile) {
  const engine::TempFolder folder;

  EXPECT_EQ(SaveKey::Load(std::nullopt), "60519364185072946315870429163058");
  EXPECT_EQ(SaveKey::Load(folder.Path()), "60519364185072946315870429163058");
}

TEST(SaveKey, KeyFileHoldsOneLineOf32Characters) {
  struct Case {
    const char* file;
    const char* key;
    // Whether a log line naming the file is expected: a refused file must not be passed over in
    // silence.
    bool logged;
  };
  // The line ending is not part of the key. The refused files are too short, 32 characters long
  // but with a space among them, and one character too long.
  const Case cases[] = {
      {"zyxwvutsrqponmlkjihgfedcba987654", "zyxwvutsrqponmlkjihgfedcba987654", false},
      {"zyxwvutsrqponmlkjihgfedcba987654\r\n", "zyxwvutsrqponmlkjihgfedcba987654", false},
      {"too short", "60519364185072946315870429163058", true},
      {"zyxwvutsrqponmlkjihg fedcba98765", "60519364185072946315870429163058", true},
      {"zyxwvutsrqponmlkjihgfedcba9876543", "60519364185072946315870429163058", true},
  };
  for (const Case& c : cases) {
    const engine::TempFolder folder;
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "save_key.txt", c.file));
    const engine::LogCapture log;

    EXPECT_EQ(SaveKey::Load(folder.Path()), c.key) << c.file;
    EXPECT_EQ(log.Contains("save_key.txt"), c.logged) << c.file;
  }
}

}  // namespace
}  // namespace game
