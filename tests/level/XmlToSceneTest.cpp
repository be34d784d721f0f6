// Building scenes from scene files: templates against groups, world placement of nested objects, skipped
// objects, and files that cannot be built.
#include "game/level/XmlToScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/math/Quaternion.h"
#include "game/level/Level.h"
#include "tests/level/SceneFolder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Writes small scene files, loads them with XmlToScene::LoadScene and examines the object tree
// that results, or the null result and the log when a file is refused. The fixture registers a
// "Door" template that makes its own "Glow" child, so a Glow shows that the template was used and
// not the file's nested elements. Tests that load several files in one engine destroy each level
// before the next or check that a refused file left nothing behind.
class XmlToSceneTest : public ::testing::Test {
 protected:
  XmlToSceneTest() {
    engine::Resources::RegisterTemplate("LevelPrefab/Door", [](engine::GameObject& root) {
      root.GetScene().CreateObject("Glow", &root).GetTransform().SetLocalPosition({0, 0, 1});
    });
  }
  // The path is slash separated, as in "Group/Inner/Door". A missing object gives null, so tests
  // can also assert absence.
  static engine::GameObject* Child(const engine::GameObject& parent, std::string_view path) {
    engine::Transform* found = parent.GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
  }

  // Declared before the engine, so the folder exists before the engine starts and is still there
  // while the engine is torn down.
  SceneFolder folder;
  engine::Engine engine;
};

TEST_F(XmlToSceneTest, TemplatesBringTheirOwnChildrenAndOtherNamesGroupTheirNestedObjects) {
  // Door is a registered template, so its nested "Ignored" must not be built. Path_Camera has no
  // template here, so its two stops must be.
  folder.WriteScene("level_1", 42.5f, 3,
                    GameObjectXml("Door", {0, 0, 40}, GameObjectXml("Ignored", {0, 0, 0})) +
                        GameObjectXml("Path_Camera", {0, 0, 0},
                                      GameObjectXml("Stop1", {0, 0, 10}) + GameObjectXml("Stop2", {0, 0, 20})));
  Level* level = XmlToScene::LoadScene("level_1");
  ASSERT_NE(level, nullptr);
  const engine::GameObject& root = level->GetGameObject();
  EXPECT_EQ(root.Name(), "level_1");
  EXPECT_EQ(root.GetTransform().Parent(), nullptr);
  EXPECT_FLOAT_EQ(level->length, 42.5f);
  EXPECT_FLOAT_EQ(level->layer_height, 3.0f);
  ASSERT_EQ(root.GetTransform().ChildCount(), 2);
  const engine::GameObject* door = Child(root, "Door");
  ASSERT_NE(door, nullptr);
  // The one child is the template's Glow; the file's element adds none.
  EXPECT_EQ(door->GetTransform().ChildCount(), 1);
  EXPECT_NE(Child(*door, "Glow"), nullptr);
  EXPECT_EQ(Child(*door, "Ignored"), nullptr);
  const engine::GameObject* group = Child(root, "Path_Camera");
  ASSERT_NE(group, nullptr);
  // The name alone adds no component: without a registered template the object is a bare group.
  EXPECT_EQ(group->ComponentCount(), 0);
  EXPECT_NE(Child(*group, "Stop1"), nullptr);
  EXPECT_NE(Child(*group, "Stop2"), nullptr);
}

TEST_F(XmlToSceneTest, NestedObjectsTakeWorldPlacesFromTheFile) {
  const engine::Vector3 turned{30, 90, 10};
  // The group is moved, turned and scaled so that a position wrongly read as local would show.
  // Inner's y of 1 would then come out as 2 + 2 * 1 = 4.
  folder.WriteScene(
      "level_2", 10, 1,
      GameObjectXml("Group", {10, 2, 5},
                    GameObjectXml("Inner", {3, 1, 7}, GameObjectXml("Door", {-4, 0, 12}, {}, turned, {2, 2, 2})),
                    {0, 90, 0}, {2, 2, 2}));
  Level* level = XmlToScene::LoadScene("level_2");
  ASSERT_NE(level, nullptr);
  const engine::GameObject* inner = Child(level->GetGameObject(), "Group/Inner");
  const engine::GameObject* door = Child(level->GetGameObject(), "Group/Inner/Door");
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(engine::NearlyEqual(inner->GetTransform().Position(), {3, 1, 7}));
  EXPECT_TRUE(engine::NearlyEqual(door->GetTransform().Position(), {-4, 0, 12}));
  const engine::Vector3 forward{0, 0, 1};
  // Compares where the two rotations send a vector and not the quaternions themselves, because q
  // and -q are the same rotation.
  EXPECT_TRUE(
      engine::NearlyEqual(door->GetTransform().Rotation() * forward, engine::Quaternion::Euler(turned) * forward));
  // Inner faces forward although its parent is turned by 90 degrees, so the file's rotation is a
  // world rotation too.
  EXPECT_TRUE(engine::NearlyEqual(inner->GetTransform().Rotation() * forward, forward));
  // Scale differs from position and rotation: the file's 2 becomes the local scale as it stands.
  // Dividing out the group's own 2 would have given 1.
  EXPECT_TRUE(engine::NearlyEqual(door->GetTransform().LocalScale(), {2, 2, 2}));
  // The door's own turn and scale leave the template's child at the local offset it was made with.
  EXPECT_TRUE(engine::NearlyEqual(Child(*door, "Glow")->GetTransform().LocalPosition(), {0, 0, 1}));
}

// A misspelt template would be an invisible nothing; groups and the camera's stops are no such thing.
TEST_F(XmlToSceneTest, AnUnknownObjectNameIsLoggedOnceAndGroupsAndStopsAreNot) {
  folder.WriteScene("level_1", 10.0f, 1,
                    GameObjectXml("Dor", {0, 0, 1}) + GameObjectXml("Dor", {0, 0, 2}) +
                        GameObjectXml("pathPoints", {0, 0, 0}, GameObjectXml("stop0", {0, 0, 0})) +
                        GameObjectXml("group", {0, 0, 0}, GameObjectXml("Door", {0, 0, 3})));
  const engine::LogCapture capture;
  ASSERT_NE(XmlToScene::LoadScene("level_1"), nullptr);
  // Two objects named Dor give one line. The second count leaves out the name, so it would also
  // catch a line about pathPoints, stop0 or group.
  EXPECT_EQ(capture.Count("'Dor' is no object the game knows"), 1);
  EXPECT_EQ(capture.Count("is no object the game knows"), 1);
}

TEST_F(XmlToSceneTest, ObjectWithoutItsOwnThreeVectorsIsSkippedWithItsChildren) {
  const std::string position = VectorXml("position", {1, 2, 3});
  const std::string rotation = VectorXml("rotation", {});
  const std::string scale = VectorXml("scale", engine::Vector3::One());
  // A complete object of its own, nested in some cases to show that its vectors are not taken for
  // those of the object around it.
  const std::string child = "<gameObject objectName=\"Child\">" + position + rotation + scale + "</gameObject>";
  struct Case {
    const char* name;
    std::string inside;  // the elements inside the tested gameObject
    bool built;
  };
  // The search for vectors goes into plain wrapper elements but not into nested gameObjects, and
  // it carries on past a nested one that has none. A coordinate that is missing or not a number
  // counts as a missing vector.
  const Case cases[] = {
      {"all three", position + rotation + scale + child, true},
      {"wrapped in an element of its own", "<transform>" + position + rotation + scale + "</transform>", true},
      {"no position", rotation + scale + child, false},
      {"no rotation", position + scale, false},
      {"no scale", position + rotation, false},
      {"vectors only in a nested object", child, false},
      {"vectors after a nested object without them", "<gameObject objectName=\"Child\"/>" + position + rotation + scale,
       true},
      {"a coordinate that is not a number", "<position x=\"a\" y=\"2\" z=\"3\"/>" + rotation + scale, false},
      {"a missing coordinate", "<position x=\"1\" y=\"2\"/>" + rotation + scale, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture capture;
    // Next follows the tested object in the file, so finding it shows that skipping one object
    // does not end the build.
    folder.WriteScene("level_3", 10, 1,
                      "<gameObject objectName=\"Tested\">" + c.inside + "</gameObject>" + GameObjectXml("Next", {}));
    Level* level = XmlToScene::LoadScene("level_3");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Child(level->GetGameObject(), "Tested") != nullptr, c.built);
    EXPECT_NE(Child(level->GetGameObject(), "Next"), nullptr);
    // The message must appear exactly when the object was not built. It is matched with the name
    // Tested, because a nested Child without vectors may be skipped in a case where Tested is
    // built.
    EXPECT_EQ(capture.Contains("LevelData/level_3': gameObject 'Tested' skipped"), !c.built);
    // The cases reuse one scene name in one engine, so the level has to be gone before the next is
    // loaded.
    engine.GetScene().Destroy(level->GetGameObject());
    engine.StepFrame();
  }
}

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST_F(XmlToSceneTest, SceneFileThatCannotBeBuiltIsLoggedByNameAndGivesNoLevel) {
  // The builder recurses with the nesting: a file nested this deep would overflow the stack.
  const std::string deep = "<scene sceneName=\"a\" length=\"1\" height=\"1\"><gameObject objectName=\"a\">" +
                           Repeat("<g>", 100000) + Repeat("</g>", 100000) + "</gameObject></scene>";
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    const char* logged;
  };
  // The last row points into deep's buffer, so deep must outlive this table. One message covers
  // all three scene attributes, which is why a missing length and a height of 1.5 are both
  // expected to log "needs sceneName".
  const Case cases[] = {
      {"missing file", nullptr, "is missing"},
      {"not XML", "<scene sceneName=\"a\" length=\"1\" height=\"1\">", "is not valid XML"},
      {"no scene element", "<root><gameObject objectName=\"a\"/></root>", "has no scene element"},
      {"no sceneName", "<scene length=\"1\" height=\"1\"/>", "needs sceneName"},
      {"no length", "<scene sceneName=\"a\" height=\"1\"/>", "needs sceneName"},
      {"height not an integer", "<scene sceneName=\"a\" length=\"1\" height=\"1.5\"/>", "needs sceneName"},
      {"nested 100000 deep", deep.c_str(), "is broken: its elements nest deeper than 256"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, hiding the fixture's, so a file written for one case cannot be
    // picked up by another.
    SceneFolder own;
    if (c.text != nullptr) own.Write("broken", c.text);
    const int objects = engine.GetScene().ObjectCount();
    engine::LogCapture capture;
    EXPECT_EQ(XmlToScene::LoadScene("broken"), nullptr);
    EXPECT_TRUE(capture.Contains("scene file 'LevelData/broken'"));
    EXPECT_TRUE(capture.Contains(c.logged));
    // The same count as before the load: a refused file leaves no half-built objects in the scene.
    EXPECT_EQ(engine.GetScene().ObjectCount(), objects);
  }
}

}  // namespace
}  // namespace game
