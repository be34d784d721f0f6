// Trigger contacts on the field: begin / stay / end, which pairs report, leaving play, callbacks that
// change the scene, and the fixed step of the loop.
#include "tests/engine/physics/PhysicsTestKit.h"

#include "engine/CallbackList.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace engine::physics_test {
namespace {

class ContactsTest : public ::testing::Test {
 protected:
  // Every body writes to the same journal, so the lines keep the order of the calls across
  // objects, which the tests compare as a whole.
  GameObject& Body(const std::string& name, Vector3 position, bool trigger, float radius = 1.0f) {
    GameObject& object = Place(engine, name, position);
    AddSphere(object, radius, trigger);
    object.AddComponent<ContactJournal>(&lines);
    return object;
  }
  void Step(int steps = 1) { StepPhysics(engine, steps); }

  Engine engine;
  Lines lines;
};

TEST_F(ContactsTest, TriggerContactBeginsStaysAndEndsOnBothSides) {
  Body("gear", {0, 0, 0}, true);
  GameObject& block = Body("block", {5, 0, 0}, false);
  Step();
  EXPECT_TRUE(lines.empty());
  // The distance is sqrt(1.9² + 0.2²), about 1.91, just under the two radii of 1 together.
  block.GetTransform().SetPosition({1.9f, 0, 0.2f});
  // The first step begins the contact and the second continues it. After the block has moved away,
  // two steps again: the first ends the contact and the second must add nothing.
  Step(2);
  block.GetTransform().SetPosition({5, 0, 0});
  Step(2);
  EXPECT_EQ(lines, (Lines{"gear enter block", "block enter gear", "gear stay block", "block stay gear",
                          "gear exit block", "block exit gear"}));
}

// Hears stays only once something is on its list, as the game's contact adapters do.
class StayList : public Component {
 public:
  void OnTriggerStay(Collider& other) override { heard.Invoke(other); }
  // False while the list is empty, so the answer can change in the middle of a contact; the
  // physics has to notice that.
  bool ListensToTriggerStay() const override { return !heard.Empty(); }
  CallbackList<Collider&> heard;
};

// Who listens to stays is remembered from step to step: one that begins to listen later still hears them.
TEST(ContactStays, ReachAListenerThatBeginsLater) {
  struct Case {
    const char* what;
    // A plain function pointer, so the cases can capture nothing and get the block and the journal
    // as arguments.
    void (*listen)(GameObject& block, Lines* journal);
  };
  const Case cases[] = {
      {"a component added", [](GameObject& block, Lines* journal) { block.AddComponent<ContactJournal>(journal); }},
      {"a callback added to a list",
       [](GameObject& block, Lines* journal) {
         block.GetComponent<StayList>()->heard.AddListener([journal](Collider&) { journal->push_back("heard"); });
       }},
  };
  for (const Case& c : cases) {
    Engine world;
    Lines heard;
    AddSphere(Place(world, "gear", {0, 0, 0}), 1.0f, true);
    GameObject& block = Place(world, "block", {1, 0, 0});
    AddSphere(block, 1.0f, false);
    block.AddComponent<StayList>();
    // The contact begins and goes on for three steps with nobody listening to stays.
    StepPhysics(world, 3);
    c.listen(block, &heard);
    StepPhysics(world, 2);
    // One call for each of the two steps after the listener joined, and none for the steps before
    // it.
    EXPECT_EQ(heard.size(), 2u) << c.what;
  }
}

TEST_F(ContactsTest, PairsReportOnlyWithATriggerSideBothEnabledAndLayersThatTouch) {
  struct Case {
    const char* name;
    bool gearTrigger;
    bool blockTrigger;
    int blockLayer;
    bool layerCut;  // layers 0 and the block's set not to collide
    // Applied to the block's collider alone; its object stays active.
    bool blockEnabled;
    int enters;  // per side
  };
  const Case cases[] = {
      {"trigger and solid", true, false, 0, false, true, 1},
      {"two triggers, reported once", true, true, 0, false, true, 1},
      {"two solids", false, false, 0, false, true, 0},
      {"other layer, matrix all on", true, false, 9, false, true, 1},
      {"layers cut in the matrix", true, false, 9, true, true, 0},
      {"collider disabled", true, false, 0, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine world;
    Lines seen;
    GameObject& gear = Place(world, "gear", {0, 0, 0});
    AddSphere(gear, 1.0f, c.gearTrigger);
    gear.AddComponent<ContactJournal>(&seen);
    GameObject& block = Place(world, "block", {1.5f, 0, 0});
    block.SetLayer(c.blockLayer);
    AddSphere(block, 1.0f, c.blockTrigger).SetEnabled(c.blockEnabled);
    block.AddComponent<ContactJournal>(&seen);
    if (c.layerCut) world.GetPhysics().SetLayersCollide(0, c.blockLayer, false);
    StepPhysics(world, 2);
    // Of the two steps the first brings the enter and the second the stay, so one expected number
    // serves all three checks. A pair of triggers reported once from each side would give 2.
    EXPECT_EQ(CountOf(seen, "gear enter block"), c.enters);
    EXPECT_EQ(CountOf(seen, "block enter gear"), c.enters);
    EXPECT_EQ(CountOf(seen, "gear stay block"), c.enters);
  }
}

TEST_F(ContactsTest, LeavingPlayDropsContactsWithoutExitAndComingBackBeginsAgain) {
  struct Case {
    const char* name;
    // One function for both ways: false takes the block out of play, true brings it back.
    void (*leave)(GameObject& block, bool back);
  };
  const Case cases[] = {
      {"object deactivated", [](GameObject& b, bool back) { b.SetActive(back); }},
      {"parent deactivated",
       [](GameObject& b, bool back) { b.GetTransform().Parent()->GetGameObject().SetActive(back); }},
      {"collider disabled", [](GameObject& b, bool back) { b.GetComponent<SphereCollider>()->SetEnabled(back); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine world;
    Lines seen;
    GameObject& gear = Place(world, "gear", {0, 0, 0});
    AddSphere(gear, 1.0f, true);
    gear.AddComponent<ContactJournal>(&seen);
    GameObject& pool = Place(world, "pool", {0, 0, 0});
    // The block hangs under the pool so that the parent case has something to switch off; the
    // other cases leave the pool alone.
    GameObject& block = Place(world, "block", {1, 0, 0}, &pool);
    AddSphere(block, 1.0f, false);
    block.AddComponent<ContactJournal>(&seen);
    StepPhysics(world);
    c.leave(block, false);
    // Two steps without the block must write nothing, not even an exit.
    StepPhysics(world, 2);
    c.leave(block, true);
    StepPhysics(world);
    // The second pair of enters shows that the contact was forgotten. Had it been kept, a stay
    // would stand there.
    EXPECT_EQ(seen, (Lines{"gear enter block", "block enter gear", "gear enter block", "block enter gear"}));
  }
}

// Grinds what it touches: destroys the block, hides the next one, and drops a chip in its place.
class Grinder : public Component {
 public:
  explicit Grinder(Lines* lines) : lines_(lines) {}
  void OnTriggerEnter(Collider& other) override {
    GameObject& block = other.GetGameObject();
    // The chip touches the gear as well; without this check it would be ground in turn and
    // replaced by yet another chip.
    if (block.Name() == "chip") return;
    // Taken before the destroy, so nothing below has to go through the block again.
    Scene& scene = block.GetScene();
    scene.Destroy(block);
    // block2 touches the gear too, and its pair is still waiting in this same step, so hiding it
    // here must cancel that report.
    if (GameObject* next = scene.Find("block2")) next->SetActive(false);
    // Placed within the gear's reach, but added in the middle of the step: its contact is expected
    // from the next step on.
    GameObject& chip = Place(Engine::Current(), "chip", {0.5f, 0, 0});
    AddSphere(chip, 0.5f, false);
    chip.AddComponent<ContactJournal>(lines_);
  }

 private:
  Lines* lines_;
};

TEST_F(ContactsTest, CallbacksMayDestroyDeactivateAndAddCollidersMidStep) {
  GameObject& gear = Body("gear", {0, 0, 0}, true);
  gear.AddComponent<Grinder>(&lines);
  // A Ref turns false once its object is gone, so it can be tested after the destroy where a plain
  // reference could not.
  const Ref<GameObject> block1(&Body("block1", {1, 0, 0}, false));
  Body("block2", {-1, 0, 0}, false);
  Step();
  // block1 registered first: its pair goes first; after the grind neither block hears of the contact.
  EXPECT_EQ(lines, (Lines{"gear enter block1"}));
  // Destroy only marks the object; here it really goes, which the Ref then shows.
  engine.GetScene().FlushDestroys();
  EXPECT_FALSE(block1);
  lines.clear();
  Step();
  EXPECT_EQ(lines, (Lines{"gear enter chip", "chip enter gear"}));
}

TEST_F(ContactsTest, ContactsRunAtTheLoopsFixedStepInGameTime) {
  Body("gear", {0, 0, 0}, true);
  Body("block", {1, 0, 0}, false);
  // One second is 50 fixed steps: the first begins the contact and the other 49 continue it.
  engine.RunSeconds(1.0);
  EXPECT_EQ(CountOf(lines, "gear enter block"), 1);
  EXPECT_EQ(CountOf(lines, "gear stay block"), 49);  // 50 steps of 0.02 s
  // At scale 0 game time does not move on, so a further second runs no fixed steps and the count
  // stays at 49.
  Time::SetTimeScale(0.0f);
  engine.RunSeconds(1.0);
  EXPECT_EQ(CountOf(lines, "gear stay block"), 49);
}

// The broad phase keeps pairs from step to step; this checks it against testing every pair afresh while
// bodies move (some fast, some not at all), change trigger flags and leave and rejoin play.
// Still colliders keep their answer from step to step untested; a change of the layer matrix ends
// or begins their contact all the same.
TEST_F(ContactsTest, StillCollidersFollowTheLayerMatrix) {
  GameObject& wall = Body("wall", {0, 0, 0}, true);
  wall.SetLayer(3);
  Body("piece", {1, 0, 0}, false).SetLayer(4);
  // One enter and two stays. Neither body moves in this test, so every later change can come only
  // from the layer matrix.
  Step(3);
  engine.GetPhysics().SetLayersCollide(3, 4, false);
  // The first step after the cut ends the contact with an exit, unlike leaving play, and the
  // second adds nothing.
  Step(2);
  engine.GetPhysics().SetLayersCollide(3, 4, true);
  Step();
  EXPECT_EQ(lines,
            (Lines{"wall enter piece", "piece enter wall", "wall stay piece", "piece stay wall", "wall stay piece",
                   "piece stay wall", "wall exit piece", "piece exit wall", "wall enter piece", "piece enter wall"}));
}

TEST_F(ContactsTest, ManyMovingCollidersAgreeWithAnAllPairsCheckEveryStep) {
  constexpr int kBodies = 60;
  constexpr float kSide = 12.0f;
  // The fixed seed repeats the same run, so a failing step can be looked at again.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(0.0f, kSide);
  std::uniform_real_distribution<float> speed(-0.4f, 0.4f);
  std::vector<GameObject*> bodies;
  std::vector<Vector3> velocities;
  for (int i = 0; i < kBodies; ++i) {
    GameObject& body = Place(engine, "b" + std::to_string(i), {across(random), 0, across(random)});
    body.GetTransform().SetEulerAngles({0, 7.0f * static_cast<float>(i), 0});
    // Every third body is a box and every even one a trigger, so both shapes occur as trigger and
    // as solid. The spheres' i % 6 is 1, 2, 4 or 5, which gives radii from 0.4 to 0.8.
    if (i % 3 == 0) {
      AddBox(body, {1.2f, 1, 0.6f}, i % 2 == 0);
    } else {
      AddSphere(body, 0.3f + 0.1f * static_cast<float>(i % 6), i % 2 == 0);
    }
    body.AddComponent<ContactJournal>(&lines);
    bodies.push_back(&body);
    // Every fourth body stands still, so pairs at rest are checked along with moving ones.
    velocities.push_back(i % 4 == 0 ? Vector3{} : Vector3{speed(random), 0, speed(random)});
  }
  const auto inPlay = [&](int i) { return bodies[static_cast<size_t>(i)]->ActiveInHierarchy(); };
  const auto collider = [&](int i) { return bodies[static_cast<size_t>(i)]->GetComponent<Collider>(); };
  std::set<std::pair<int, int>> touching;
  for (int step = 0; step < 120; ++step) {
    for (int i = 0; i < kBodies; ++i) {
      Transform& t = bodies[static_cast<size_t>(i)]->GetTransform();
      Vector3& v = velocities[static_cast<size_t>(i)];
      const Vector3 p = t.Position() + v;
      // The position may pass the edge for one step; the turned velocity then takes the body back
      // to where it was. From 11.9 at +0.3 it goes to 12.2, then to 11.9 again.
      if (p.x < 0 || p.x > kSide) v.x = -v.x;
      if (p.z < 0 || p.z > kSide) v.z = -v.z;
      t.SetPosition(p);
    }
    // Turning a trigger solid can end a contact without any movement, because two solids do not
    // report. At step 3 this flips body 15.
    if (step % 7 == 3) collider((step * 5) % kBodies)->SetTrigger(!collider((step * 5) % kBodies)->IsTrigger());
    if (step % 11 == 5) bodies[static_cast<size_t>((step * 3) % kBodies)]->SetActive(!inPlay((step * 3) % kBodies));

    // Worked out after the moves and switches but before the physics steps, so both judge the same
    // state.
    std::set<std::pair<int, int>> now;
    for (int i = 0; i < kBodies; ++i) {
      // With j above i each pair comes up once and always the same way round, so the pairs of two
      // steps can be compared directly.
      for (int j = i + 1; j < kBodies; ++j) {
        if (!inPlay(i) || !inPlay(j) || (!collider(i)->IsTrigger() && !collider(j)->IsTrigger())) continue;
        if (collider(i)->WorldShape().Overlaps(collider(j)->WorldShape())) now.insert({i, j});
      }
    }
    Lines expected;
    // Each event is heard on both sides, so every pair adds two lines.
    const auto expect = [&](const char* what, std::pair<int, int> pair) {
      const std::string a = "b" + std::to_string(pair.first);
      const std::string b = "b" + std::to_string(pair.second);
      expected.push_back(a + " " + what + " " + b);
      expected.push_back(b + " " + what + " " + a);
    };
    for (const auto& pair : now) expect(touching.count(pair) != 0 ? "stay" : "enter", pair);
    for (const auto& pair : touching) {
      // An exit needs both bodies still in play, since leaving play drops contacts without one.
      if (now.count(pair) == 0 && inPlay(pair.first) && inPlay(pair.second)) expect("exit", pair);
    }
    // Pairs with a body that left play are not in now, so they are forgotten here and expect an
    // enter, not a stay, when it returns.
    touching = now;

    lines.clear();
    Step();
    // The set goes by body number, which need not be the order of the calls; sorting both sides
    // compares what was reported and leaves the order out.
    std::sort(expected.begin(), expected.end());
    std::sort(lines.begin(), lines.end());
    // Stops at the first step that differs, as later steps build on the contacts of this one.
    ASSERT_EQ(lines, expected) << "step " << step;
  }
}

}  // namespace
}  // namespace engine::physics_test
