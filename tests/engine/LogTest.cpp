// The engine log's capture.
#include "engine/Log.h"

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

}  // namespace engine
