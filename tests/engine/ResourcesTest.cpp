// Resources: text files under the asset root, templates and how their copies wake, sprites and clips by path.
#include "engine/Resources.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/engine/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Checks how assets are registered, found and copied, with the static Resources calls acting on
// whichever engine is current. The template tests run builder lambdas that add Waker components,
// and these write to the events vector of the running fixture through this pointer, so the order
// of building and waking can be compared as strings. The other tests write text files under a
// temporary asset root or register sprites and clips in code, then look them up by path.
std::vector<std::string>* journal = nullptr;

// Notes when it wakes, and what of its template's tree it could see then.
class Waker : public Component {
 public:
  // The root is held by reference and read in Awake, so it must be the transform of an object that
  // still exists when the component wakes.
  Waker(std::string tag, const Transform& root) : tag_(std::move(tag)), root_(root) {}
  void Awake() override {
    journal->push_back(tag_ + ".Awake sees " + std::to_string(root_.ChildCount()) + " children, field " +
                       std::to_string(field));
  }
  // Builders set this after AddComponent has returned. An Awake run inside AddComponent would
  // therefore still note 0.
  int field = 0;

 private:
  std::string tag_;
  const Transform& root_;
};

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() { journal = &events; }
  ~TemplateTest() override { journal = nullptr; }

  std::vector<std::string> events;
  Engine engine;
  // Initialised from the engine, so it has to be declared after it.
  GameObject& holder = engine.GetScene().CreateObject("holder");
};

TEST_F(TemplateTest, InstantiateNamesTheCopyAfterTheTemplateAndBuildsItUnderTheParent) {
  Resources::RegisterTemplate("Enemy/Enemy001", [](GameObject& root) {
    GameObject& body = root.GetScene().CreateObject("p", &root);
    body.GetTransform().SetLocalPosition({0, 0, 1});
  });
  GameObject* copy = Resources::Instantiate("Enemy/Enemy001", &holder);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Enemy001");
  EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
  EXPECT_TRUE(copy->ActiveInHierarchy());
  ASSERT_NE(copy->GetTransform().Find("p"), nullptr);
  EXPECT_EQ(engine.GetScene().Find("holder/Enemy001/p"), &copy->GetTransform().Find("p")->GetGameObject());
  // Without a parent argument the copy becomes a root of the scene.
  EXPECT_EQ(Resources::Instantiate("Enemy/Enemy001")->GetTransform().Parent(), nullptr);
}

TEST_F(TemplateTest, MissingTemplateLogsOneErrorNamingThePath) {
  LogCapture capture;
  // Counted before the failed call, to show that a missing template leaves no empty object behind
  // under the holder.
  const int objects = engine.GetScene().ObjectCount();
  EXPECT_EQ(Resources::Instantiate("Effect/NoSuchEffect", &holder), nullptr);
  EXPECT_EQ(capture.Count("Effect/NoSuchEffect"), 1);
  EXPECT_EQ(engine.GetScene().ObjectCount(), objects);
}

TEST_F(TemplateTest, EveryAwakeRunsAfterTheWholeTreeIsBuilt) {
  // A template that takes in another: the inner copy waits for the outer one too.
  const Transform* outer = nullptr;
  // The lambda captures the variable, not its value, so registering while it is still null does no
  // harm. It is dereferenced when the builder runs, by which time the enclosing template has set
  // it.
  Resources::RegisterTemplate("Effect/Spark",
                              [&outer](GameObject& root) { root.AddComponent<Waker>("spark", *outer)->field = 3; });
  Resources::RegisterTemplate("Enemy/Enemy002", [&outer](GameObject& root) {
    outer = &root.GetTransform();
    root.AddComponent<Waker>("root", root.GetTransform())->field = 1;
    Scene& scene = root.GetScene();
    scene.CreateObject("p", &root).AddComponent<Waker>("p", root.GetTransform())->field = 2;
    Resources::Instantiate("Effect/Spark", &root);
    // Noted as the last act of the outer builder. If the nested Instantiate woke its own copy, the
    // spark's line would come before this one.
    journal->push_back("built");
  });
  Resources::Instantiate("Enemy/Enemy002", &holder);
  // Both children, "p" and the spark's copy, are counted even by the root, which wakes first, and
  // the fields read 1, 2 and 3 instead of 0.
  EXPECT_EQ(events,
            (std::vector<std::string>{"built", "root.Awake sees 2 children, field 1",
                                      "p.Awake sees 2 children, field 2", "spark.Awake sees 2 children, field 3"}));
}

TEST_F(TemplateTest, RootDeactivatedByItsBuilderStaysAsleep) {
  Resources::RegisterTemplate("Prop/Prop001", [](GameObject& root) {
    root.AddComponent<Waker>("prop", root.GetTransform());
    root.SetActive(false);
  });
  GameObject* copy = Resources::Instantiate("Prop/Prop001", &holder);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_TRUE(events.empty());
  // The postponed Awake comes with the first activation, and it comes once.
  copy->SetActive(true);
  EXPECT_EQ(events.size(), 1u);
}

class ResourcesTest : public ::testing::Test {
 protected:
  void WriteAsset(const std::string& relative, const std::string& text) { assets.Write(relative, text); }

  Engine engine;
  TempAssetRoot assets;
};

TEST_F(ResourcesTest, TextResolvesXmlThenTxtThenTheExactName) {
  WriteAsset("Config/Both.xml", "xml");
  WriteAsset("Config/Both.txt", "txt");
  WriteAsset("Config/Plain.txt", "plain");
  WriteAsset("LevelData/raw.dat", "raw");
  struct Case {
    const char* path;
    std::optional<std::string> text;
  };
  // "Both" exists with two extensions and the xml file wins. "Plain" has no xml, so the txt file
  // is taken, and "raw.dat" is found under its name as given. A path that climbs out of the root
  // yields no text, though its tail names an existing asset.
  const Case cases[] = {{"Config/Both", "xml"},           {"Config/Plain", "plain"},
                        {"LevelData/raw.dat", "raw"},     {"Config/Missing", std::nullopt},
                        {"../Config/Both", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
}

TEST_F(ResourcesTest, SpritesAndClipsAreFoundByPathAndNamedAfterTheirFile) {
  // The name is left unset here. Registration fills it with the last part of the path, so
  // "Image/B_gear" gives "B_gear".
  Sprite gear;
  gear.recipe = "gear";
  Resources::RegisterSprite("Image/B_gear", gear);
  AudioClip boom;
  boom.length = 0.8f;
  Resources::RegisterClip("Audio/bome3", boom);
  const Sprite* sprite = Resources::FindSprite("Image/B_gear");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "B_gear");
  EXPECT_EQ(sprite->recipe, "gear");
  const AudioClip* clip = Resources::LoadClip("Audio/bome3");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "bome3");
  EXPECT_FLOAT_EQ(clip->length, 0.8f);

  // Opened after the successful lookups, so that what it holds comes from the two misses below.
  LogCapture capture;
  EXPECT_EQ(Resources::FindSprite("Image/B_cog"), nullptr);
  EXPECT_EQ(Resources::LoadClip("Audio/bome4"), nullptr);
  EXPECT_TRUE(capture.Contains("Image/B_cog"));
  EXPECT_TRUE(capture.Contains("Audio/bome4"));
}

TEST_F(ResourcesTest, ExistsCoversTemplatesSpritesClipsAndTexts) {
  WriteAsset("Config/LevelConfig.xml", "<LevelConfig/>");
  Resources::RegisterTemplate("LevelPrefab/Door", [](GameObject&) {});
  Resources::RegisterSprite("Image/B_gear", {});
  Resources::RegisterClip("Audio/bome3", {});
  // The last path carries no extension: it is matched through the same lookup that finds
  // "LevelConfig.xml" as a text.
  for (const char* path : {"LevelPrefab/Door", "Image/B_gear", "Audio/bome3", "Config/LevelConfig"}) {
    EXPECT_TRUE(Resources::Exists(path)) << path;
  }
  EXPECT_FALSE(Resources::Exists("LevelPrefab/Window"));
  // The last part of a registered path is not enough; the full path is the key.
  EXPECT_FALSE(Resources::Exists("Door"));
}

TEST_F(ResourcesTest, EachEngineHasItsOwnRegistrations) {
  Resources::RegisterTemplate("LevelPrefab/Door", [](GameObject&) {});
  Resources::RegisterClip("Audio/bome3", {});
  {
    // While this engine lives it is the current one, so the static calls below ask it and not the
    // fixture's engine. Once the block ends, the outer engine answers again with its registrations
    // intact.
    const Engine inner;
    EXPECT_FALSE(Resources::Exists("LevelPrefab/Door"));
    EXPECT_FALSE(Resources::Exists("Audio/bome3"));
  }
  EXPECT_TRUE(Resources::Exists("LevelPrefab/Door"));
  EXPECT_TRUE(Resources::Exists("Audio/bome3"));
}

}  // namespace
}  // namespace engine
