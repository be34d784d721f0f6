// A level that could never end (no exit door to leave by) is refused at its entry: one line naming the scene, back to
// the main screen.
#include "engine/Log.h"
#include "tests/engine/TempAssetRoot.h"
#include "tests/level/LevelWorld.h"

#include <regex>

namespace game::level_test {
namespace {

// The shipped assets with one file changed by `edit`, set up before the world starts.
struct EditedAssets {
  EditedAssets(const std::filesystem::path& file, const std::function<std::string(std::string)>& edit) {
    std::filesystem::copy(shipped, root / "",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    root.Write(file, edit(engine::ReadWholeFile(shipped / file).value_or("")));
  }
  const std::filesystem::path shipped = engine::Resources::AssetRoot();  // before the root below replaces it
  engine::TempAssetRoot root;
};

struct World : EditedAssets, LevelWorld {
  using EditedAssets::EditedAssets;
  void TestBody() override {}
};

TEST(UnplayableLevel, ASceneWithoutItsExitDoorIsAnErrorAndBackToTheMainScreen) {
  struct Case {
    const char* what;
    const char* file;
    std::function<std::string(std::string)> edit;
    const char* logged;
  };
  const Case cases[] = {
      {"no exit door", "LevelData/map_normal_01.xml",
       [](std::string text) {
         return std::regex_replace(text, std::regex(R"(<gameObject objectName="Door">[\s\S]*?</gameObject>)"), "");
       },
       "level 1: scene \"map_normal_01\" cannot be played: it has no exit door; back to the main screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::LogCapture log;
    World world(c.file, c.edit);

    world.Enter(1);
    world.Step(0.5);

    EXPECT_EQ(log.Count(c.logged), 1);
    EXPECT_FALSE(world.level->levelCache);
    EXPECT_EQ(world.enemies->activeEnemyCount(), 0);
  }
}

}  // namespace
}  // namespace game::level_test
