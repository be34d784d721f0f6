// The device id: made once in the right shape, kept, and replaced when damaged.
#include "engine/platform/DeviceId.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/platform/FileIO.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Runs LoadOrCreateDeviceId against real folders and compares the id it returns with the device_id
// file and the log. A usable file gives back its own id; a damaged one leads to a new id that the
// next call must return, which shows it was stored. This helper checks the shape of new ids.
bool IsLowercaseHexId(const std::string& id) {
  return id.size() == 32 &&
         std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

TEST(DeviceId, MadeOnceAndReturnedUnchangedLater) {
  const TempFolder folder;
  const LogCapture capture;
  const std::string id = LoadOrCreateDeviceId(folder.Path());
  EXPECT_TRUE(IsLowercaseHexId(id)) << id;
  EXPECT_EQ(ReadWholeFile(folder / "device_id"), id + "\n");
  EXPECT_EQ(LoadOrCreateDeviceId(folder.Path()), id);
  EXPECT_TRUE(capture.Lines().empty());

  const TempFolder other;
  EXPECT_NE(LoadOrCreateDeviceId(other.Path()), id);
}

TEST(DeviceId, StoredIdIsKeptWithOrWithoutNewline) {
  // Capitals are accepted and returned unchanged, although new ids are lowercase. One line end, LF
  // or CR LF, may follow.
  const std::string stored[] = {"0123456789abcdef0123456789ABCDEF", "00000000000000000000000000000000\n",
                                "ffffffffffffffffffffffffffffffff\r\n"};
  for (const std::string& text : stored) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "device_id", text));
    EXPECT_EQ(LoadOrCreateDeviceId(folder.Path()), text.substr(0, 32));
  }
}

TEST(DeviceId, DamagedFileIsReplacedWithWarning) {
  // One newline may follow an id, two may not. The last entry is 16 + 1 + 15 = 32 characters with
  // a zero byte inside, so only its content is wrong. The explicit 32 keeps the string from ending
  // at that byte, and the split literal keeps the digits after it out of the escape.
  const std::string damaged[] = {
      "",
      "\n",
      "0123456789abcdef0123456789abcde",    // 31
      "0123456789abcdef0123456789abcdef0",  // 33
      "0123456789abcdef0123456789abcdeg",
      " 0123456789abcdef0123456789abcdef",
      "0123456789abcdef0123456789abcdef\n\n",
      std::string("0123456789abcdef\0"
                  "123456789abcdef",
                  32),
  };
  for (const std::string& text : damaged) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "device_id", text));
    const LogCapture capture;
    const std::string id = LoadOrCreateDeviceId(folder.Path());
    EXPECT_TRUE(IsLowercaseHexId(id)) << id;
    EXPECT_TRUE(capture.Contains("device_id")) << text;
    EXPECT_EQ(LoadOrCreateDeviceId(folder.Path()), id);
  }
}

TEST(DeviceId, UnwritableFolderStillGivesAnIdAndLogsWhy) {
  const TempFolder folder;
  const LogCapture capture;
  const std::string id = LoadOrCreateDeviceId(folder / "missing");
  EXPECT_TRUE(IsLowercaseHexId(id));
  EXPECT_TRUE(capture.Contains("cannot store the device id"));
}

}  // namespace engine
