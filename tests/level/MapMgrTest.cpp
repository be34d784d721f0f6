// The part chain: the normal route's layout and its end part, the endless route's wrap, the hidden-variant
// draw, resetting, and the ship passing a part's recycling trigger.
#include "game/level/MapMgr.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/level/Level.h"
#include "tests/level/SceneFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// Every variant of family N is 10 N long with height 1; the start part is 10 long, 2 high; the end part 5 long.
class MapMgrTest : public ::testing::Test {
 protected:
  MapMgrTest() {
    for (const std::string_view name : MapMgr::_levelNames) {
      // The family is the name up to its last underscore, so part_start and part_end both give a
      // bare "part". The chainEnd test must catch them first, because std::stof throws on the
      // empty rest.
      const std::string family(name.substr(0, name.rfind('_')));
      const bool chainEnd = family == "part";
      const float length = chainEnd ? (name == "part_start" ? 10.0f : 5.0f) : 10.0f * std::stof(family.substr(4));
      folder.WriteScene(name, length, chainEnd ? 2 : 1);
    }
  }

  // Type and families are set before the frame is stepped, because the chain lays itself out in
  // that frame.
  MapMgr& StartChain(LevelType type, std::vector<std::string> families = {}) {
    MapMgr& mgr = *engine.GetScene().CreateObject("MapMgr").AddComponent<MapMgr>();
    mgr.gameType = type;
    mgr.levelRule_normal = std::move(families);
    engine.StepFrame();
    return mgr;
  }
  // The start part is not in this pool, so index 0 is the first part after it.
  static std::vector<std::string> LaidOutNames(const MapMgr& mgr) {
    std::vector<std::string> names;
    for (const engine::Ref<Level>& level : mgr.levelPool_gaming()) names.push_back(level->GetGameObject().Name());
    return names;
  }
  static std::string FamilyOf(const std::string& name) { return name.substr(0, name.rfind('_')); }

  // Declared before the engine, so the files are in place when the engine is built and go away
  // only after it is destroyed.
  SceneFolder folder;
  engine::Engine engine;
};

TEST_F(MapMgrTest, NormalRouteLaysItsFamiliesInOrderThenTheEndPartThenNothing) {
  MapMgr& mgr = StartChain(LevelType::normal, {"part2", "part5"});
  EXPECT_EQ(MapMgr::Instance(), &mgr);
  const engine::GameObject* start = engine.GetScene().Find("part_start");
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(engine::NearlyEqual(start->GetTransform().Position(), {0, 0, 0}));
  struct Expected {
    const char* family;
    engine::Vector3 position;
    int index;
  };
  // Each part begins 2.5 past the end of the one before: part2 at z 11.6 is 20 long, so part5
  // stands at 11.6 + 20 + 2.5 = 34.1, and the end part at 34.1 + 50 + 2.5 = 86.6. Each also sits
  // lower by the height of its predecessor, here 1. The index is the place in the family list, and
  // -1 for the end part, which is not in it.
  const Expected expected[] = {
      {"part2", {0, -1.6f, 11.6f}, 0}, {"part5", {0, -2.6f, 34.1f}, 1}, {"part", {0, -3.6f, 86.6f}, -1}};
  const std::vector<engine::Ref<Level>>& laid = mgr.levelPool_gaming();
  // A wrong count has to stop the test here, since the loop indexes the three expected entries by
  // laid part.
  ASSERT_EQ(laid.size(), 3u);
  for (size_t i = 0; i < laid.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::GameObject& part = laid[i]->GetGameObject();
    EXPECT_EQ(FamilyOf(part.Name()), expected[i].family);
    EXPECT_TRUE(part.ActiveSelf());
    EXPECT_TRUE(engine::NearlyEqual(part.GetTransform().Position(), expected[i].position));
    EXPECT_EQ(laid[i]->index_gaming(), expected[i].index);
  }
  EXPECT_EQ(laid.back()->GetGameObject().Name(), "part_end");
  EXPECT_FLOAT_EQ(mgr.prograssLevel, 1.0f);
  // The end part is 2 high, so the next free height is -3.6 - 2 = -5.6.
  EXPECT_NEAR(mgr.partPosY(), -5.6f, 1e-4f);
  // On a finished route another start must add no part and leave the progress at 1.
  mgr.StartLevel();
  EXPECT_EQ(mgr.levelPool_gaming().size(), 3u);
  EXPECT_FLOAT_EQ(mgr.prograssLevel, 1.0f);
  engine.GetScene().Destroy(mgr.GetGameObject());
  engine.StepFrame();
  EXPECT_EQ(MapMgr::Instance(), nullptr);
}

TEST_F(MapMgrTest, EndlessRouteTakesTheTenFamiliesInTurnAndTheEleventhPartIsFromPart1Again) {
  MapMgr& mgr = StartChain(LevelType::infinite);
  // Starting laid three parts, so eight more make eleven: one full turn of the ten families and
  // the first part of a second.
  for (int i = 0; i < 8; ++i) mgr.CreatePart();
  const std::vector<std::string> names = LaidOutNames(mgr);
  ASSERT_EQ(names.size(), 11u);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(FamilyOf(names[i]), MapMgr::_levelRule_infinite[i]);
  EXPECT_EQ(FamilyOf(names[10]), "part1");
  // The first part1 variant is still shown, so the second turn has to take another one.
  EXPECT_NE(names[10], names[0]);
  EXPECT_EQ(mgr.levelPool_gaming()[10]->index_gaming(), 0);
}

TEST_F(MapMgrTest, GetLevelNameDrawsAmongTheHiddenVariantsOnly) {
  MapMgr& mgr = StartChain(LevelType::infinite);
  const std::string shown = LaidOutNames(mgr)[0];
  std::set<std::string> drawn;
  // One of the three part1 variants is laid out, which leaves two to draw. Forty draws make it
  // practically certain that both turn up.
  for (int i = 0; i < 40; ++i) drawn.insert(mgr.GetLevelName("part1"));
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_FALSE(drawn.contains(shown));
  // Two more rounds lay out part1 twice more: all three of its variants are then shown.
  for (int i = 0; i < 18; ++i) mgr.CreatePart();
  engine::LogCapture capture;
  // With 3 + 18 = 21 parts laid, part1 came up at places 0, 10 and 20. Nothing is left to draw,
  // which gives an empty name and a log entry.
  EXPECT_EQ(mgr.GetLevelName("part1"), "");
  EXPECT_TRUE(capture.Contains("no hidden part of family 'part1'"));
}

TEST_F(MapMgrTest, ResetHidesEveryLaidOutPartAndStartsTheRouteAgainAfterTheStartPart) {
  MapMgr& mgr = StartChain(LevelType::normal, {"part3", "part4", "part6"});
  // A copy, because the reset empties the pool and a reference would leave the loop below nothing
  // to check.
  std::vector<engine::Ref<Level>> before = mgr.levelPool_gaming();
  mgr.ResetLevelState();
  EXPECT_TRUE(mgr.levelPool_gaming().empty());
  EXPECT_FLOAT_EQ(mgr.prograssLevel, 0.0f);
  for (const engine::Ref<Level>& level : before) EXPECT_FALSE(level->GetGameObject().ActiveSelf());
  EXPECT_TRUE(engine.GetScene().Find("part_start") != nullptr);
  mgr.CreatePart();
  ASSERT_EQ(mgr.levelPool_gaming().size(), 1u);
  EXPECT_EQ(FamilyOf(LaidOutNames(mgr)[0]), "part3");
  EXPECT_TRUE(engine::NearlyEqual(mgr.levelPool_gaming()[0]->GetTransform().Position(), {0, -1.6f, 11.6f}));
}

TEST_F(MapMgrTest, ChainWhoseSceneFilesAreMissingLaysOutNothing) {
  // Takes over from the fixture's folder as the asset root, with an empty LevelData, so it must
  // exist before the chain starts.
  SceneFolder empty;
  engine::LogCapture capture;
  MapMgr& mgr = StartChain(LevelType::infinite);
  EXPECT_TRUE(capture.Contains("scene file 'LevelData/part_start' cannot be loaded"));
  EXPECT_TRUE(mgr.levelPool_gaming().empty());
  mgr.CreatePart();
  EXPECT_TRUE(mgr.levelPool_gaming().empty());
}

TEST_F(MapMgrTest, ShipReachingARecyclingTriggerRecyclesThePartAndLaysOutTheNext) {
  struct Case {
    const char* tag;
    bool recycles;
  };
  // The two runs differ in the tag alone, so the tag decides whether the trigger reacts.
  for (const Case c : {Case{"Player", true}, Case{"Enemy", false}}) {
    SCOPED_TRACE(c.tag);
    SceneFolder own;
    for (const std::string_view name : MapMgr::_levelNames) own.WriteScene(name, 10, 1);
    engine::Engine world;
    MapMgr& mgr = *world.GetScene().CreateObject("MapMgr").AddComponent<MapMgr>();
    mgr.gameType = LevelType::infinite;
    world.StepFrame();
    const engine::Ref<Level> first = mgr.levelPool_gaming().front();
    // The first part starts at z 11.6 and is 10 long: its trigger sits 20 past its end.
    engine::GameObject& ship = world.GetScene().CreateObject("Player");
    ship.SetTag(c.tag);
    ship.AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    ship.GetTransform().SetPosition({0, 5, 41.6f});
    world.RunFrames(3);
    EXPECT_EQ(first->GetGameObject().ActiveSelf(), !c.recycles);
    const std::vector<std::string> names = LaidOutNames(mgr);
    ASSERT_EQ(names.size(), 3u);
    // Recycling drops part1 and lays part4, so the pool holds three parts either way and only the
    // last name tells the cases apart.
    EXPECT_EQ(FamilyOf(names.back()), c.recycles ? "part4" : "part3");
  }
}

}  // namespace
}  // namespace game
