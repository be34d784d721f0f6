// The engine log's capture.
#include "engine/Log.h"

#include "engine/platform/FileIO.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, CaptureSeesLinesWrittenWhileItLives) {
  Log::Info("before");
  LogCapture capture;
  Log::Warning("table {} is missing", "LevelConfig");
  EXPECT_TRUE(capture.Contains("table LevelConfig is missing"));
  EXPECT_FALSE(capture.Contains("before"));
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
}

// A line logged every frame would flood the log file; it is written once and then counted.
TEST(Log, ALineRepeatedInARowIsWrittenOnceWithACount) {
  const TempFolder folder;
  ASSERT_TRUE(Log::OpenFile((folder / "log.txt").string()));
  Log::SetStderrEnabled(false);
  const LogCapture capture;
  for (int frame = 0; frame < 5; ++frame) Log::Error("no widget 'start'");
  Log::Info("next");
  Log::Info("next");
  Log::CloseFile();
  Log::SetStderrEnabled(true);

  EXPECT_EQ(ReadWholeFile(folder / "log.txt"),
            "error: no widget 'start'\nerror: (the line above came 4 more times)\nnext\n(the line above came 1 more "
            "times)\n");
  EXPECT_EQ(capture.Lines().size(), 7u) << "tests still see every line";
}

}  // namespace engine
