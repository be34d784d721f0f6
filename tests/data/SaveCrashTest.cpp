// A save cut short at any step (a kill, a crash) leaves a save that loads and holds the old record or the
// new one: a child process writes the save and ends itself at one step of the file layer after another.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FileIO.h"
#include "game/data/GameDataManager.h"
#include "tests/data/FixedClock.h"
#include "tests/data/RecordXml.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace game {
namespace {

constexpr int kFinished = 1;
constexpr int kCutShortAt = 10;  // + the step

int stepsBeforeTheCut = 0;

void CutShort(engine::WriteStep step) {
  if (stepsBeforeTheCut-- == 0) _exit(kCutShortAt + static_cast<int>(step));
}

// The exit status of a child that saves `xml` over the save in `folder` and ends itself after `steps` steps.
int SaveInAChild(const std::filesystem::path& folder, const std::string& xml, int steps) {
  const pid_t child = fork();
  if (child == 0) {
    stepsBeforeTheCut = steps;
    engine::SetWriteStepHook(&CutShort);
    _exit(XmlSaver().CreateXML(folder / GameDataManager::dataFileName, xml) ? kFinished : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveCrash, ASaveCutShortAtEveryStepLeavesTheOldOrTheNewRecordAndNoTemporaryFile) {
  const FixedClock clock;
  std::set<int> cutAt;
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(steps);
    const engine::TempFolder folder;
    ASSERT_TRUE(
        XmlSaver().CreateXML(folder / GameDataManager::dataFileName, RecordXml("<GOLD_COUNT>111</GOLD_COUNT>")));
    const int status = SaveInAChild(folder.Path(), RecordXml("<GOLD_COUNT>222</GOLD_COUNT>"), steps);
    ASSERT_TRUE(status == kFinished || status >= kCutShortAt) << status;

    // The next start: it takes the folder (removing what the cut left) and loads the save.
    const std::unique_ptr<engine::DataFolderLock> lock = engine::DataFolderLock::Acquire(folder.Path(), nullptr);
    ASSERT_NE(lock, nullptr);
    engine::Engine engine(engine::EngineOptions{.dataFolder = folder.Path()});
    const GameDataManager& manager = *engine.GetScene().CreateObject("God").AddComponent<GameDataManager>();

    const bool renamed = status == kFinished || status - kCutShortAt >= static_cast<int>(engine::WriteStep::Renamed);
    EXPECT_EQ(manager.gameData.GOLD_COUNT(), renamed ? 222 : 111);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "PlaneData8.dat" || name == "device_id" || name == "gearfall.lock") << name;
    }
    if (status == kFinished) break;
    cutAt.insert(status - kCutShortAt);
  }
  using engine::WriteStep;
  EXPECT_EQ(cutAt, (std::set<int>{static_cast<int>(WriteStep::Wrote), static_cast<int>(WriteStep::BeforeSync),
                                  static_cast<int>(WriteStep::Synced), static_cast<int>(WriteStep::BeforeRename),
                                  static_cast<int>(WriteStep::Renamed)}));
}

}  // namespace
}  // namespace game
