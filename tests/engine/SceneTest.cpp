// Scene graph, component lifecycle, activation, deferred destroy and weak handles.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records lifecycle calls as strings and compares them with the expected order, then checks
// transforms and quaternions by their numbers. A Recorder writes "tag.Method" to whatever vector
// this pointer names, which the fixture sets for its lifetime and the teardown test sets by hand.
// Some calls happen at once, such as waking on AddComponent, while Start, Update and the actual
// destruction wait for a frame step, so where a test steps the engine is part of what it checks.
// The transform tests read world values before and after changes higher in the hierarchy.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The null check matters at the end of a fixture test: the destructor body of SceneTest clears
  // the journal before its engine member is destroyed, and the OnDisable and OnDestroy calls of
  // that teardown still arrive here.
  void Note(const char* what) {
    if (journal != nullptr) journal->push_back(tag_ + "." + what);
  }
  std::string tag_;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { journal = &events; }
  ~SceneTest() override { journal = nullptr; }
  Scene& scene() { return engine.GetScene(); }

  std::vector<std::string> events;
  Engine engine;
};

using Events = std::vector<std::string>;

TEST_F(SceneTest, LifecycleRunsInOrderAcrossFrames) {
  GameObject& object = scene().CreateObject("ship");
  object.AddComponent<Recorder>("a");
  // Awake and OnEnable run inside AddComponent, before any frame.
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable"}));
  engine.StepFrame();
  engine.StepFrame();
  // Start comes once, in the first frame and ahead of that frame's Update.
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(SceneTest, ComponentOnInactiveObjectWakesOnFirstActivation) {
  GameObject& object = scene().CreateObject("pooled");
  object.SetActive(false);
  // Adding to an inactive object constructs the component but does not wake it.
  object.AddComponent<Recorder>("a");
  engine.StepFrame();
  EXPECT_TRUE(events.empty());
  object.SetActive(true);
  engine.StepFrame();
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(SceneTest, ParentDeactivationReachesChildrenAndSkipsTheirUpdates) {
  GameObject& parent = scene().CreateObject("parent");
  GameObject& child = scene().CreateObject("child", &parent);
  child.AddComponent<Recorder>("c");
  engine.StepFrame();
  events.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child's own switch is untouched; it is inactive solely through its parent. That is why
  // switching the parent back on revives it.
  EXPECT_TRUE(child.ActiveSelf());
  engine.StepFrame();
  EXPECT_EQ(events, (Events{"c.OnDisable"}));
  parent.SetActive(true);
  // Coming back repeats OnEnable but not Awake, and it happens at once, without a frame step.
  EXPECT_EQ(events, (Events{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentIsNotStartedUntilEnabled) {
  GameObject& object = scene().CreateObject("o");
  Recorder* recorder = object.AddComponent<Recorder>("a");
  // Switched off after waking but before the first frame, so Start is still owed. It is paid in
  // the first frame after the component is enabled again.
  recorder->SetEnabled(false);
  engine.StepFrame();
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  recorder->SetEnabled(true);
  engine.StepFrame();
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  GameObject& parent = scene().CreateObject("parent");
  GameObject& child = scene().CreateObject("child", &parent);
  child.AddComponent<Recorder>("c");
  // Taken before the destruction because the plain references dangle once the frame has ended;
  // from then on these handles are what may still be asked.
  const Ref<GameObject> parentRef(&parent);
  const Ref<Recorder> childRef(child.GetComponent<Recorder>());
  engine.StepFrame();
  scene().Destroy(parent);
  // Destroy marks the object and leaves it in memory, so both the handle and the reference still
  // work until the next step ends.
  EXPECT_TRUE(parentRef);
  EXPECT_TRUE(parent.IsDestroying());
  engine.StepFrame();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(childRef.Get(), nullptr);
  // Zero, not one: the child went with its parent without being named.
  EXPECT_EQ(scene().ObjectCount(), 0);
  EXPECT_EQ(events.back(), "c.OnDestroy");
}

TEST_F(SceneTest, DestroyedComponentLeavesItsObjectInPlay) {
  GameObject& object = scene().CreateObject("o");
  Recorder* recorder = object.AddComponent<Recorder>("a");
  const Ref<Recorder> ref(recorder);
  scene().Destroy(*recorder);
  // A component marked for destruction is hidden from lookups at once, although it is freed later.
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  engine.StepFrame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.ComponentCount(), 0);
  // There is no Start, since the component was destroyed before its first frame, and OnDisable
  // still comes before OnDestroy.
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, HandleCopiesOutliveTheirTarget) {
  Ref<GameObject> later;
  {
    GameObject& object = scene().CreateObject("o");
    const Ref<GameObject> first(&object);
    // The copy in the outer scope must learn of the target's end just as the handle it was copied
    // from would.
    later = first;
    scene().Destroy(object);
    engine.StepFrame();
  }
  EXPECT_FALSE(later);
  // Copying a handle whose target is gone is allowed, and the copy compares equal.
  Ref<GameObject> copy = later;
  EXPECT_EQ(copy, later);
}

TEST_F(SceneTest, FindLooksUpActiveObjectsByNameAndPath) {
  GameObject& canvas = scene().CreateObject("Canvas");
  GameObject& view = scene().CreateObject("View_main", &canvas);
  scene().CreateObject("Button", &view);
  // A bare name is found at any depth of the scene.
  EXPECT_EQ(scene().Find("View_main"), &view);
  EXPECT_EQ(&canvas.GetTransform().Find("View_main/Button")->GetGameObject(), scene().Find("Canvas/View_main/Button"));
  // Find on a transform starts at its direct children and does not search deeper, so a grandchild
  // needs its path.
  EXPECT_EQ(canvas.GetTransform().Find("Button"), nullptr);
  view.SetActive(false);
  EXPECT_EQ(scene().Find("View_main"), nullptr);
  // The button's own switch is still on, but a path through an inactive object finds nothing.
  EXPECT_EQ(scene().Find("Canvas/View_main/Button"), nullptr);
}

TEST_F(SceneTest, GetComponentSearchesChildrenAndParents) {
  GameObject& root = scene().CreateObject("root");
  GameObject& child = scene().CreateObject("child", &root);
  Recorder* recorder = child.AddComponent<Recorder>("c");
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), recorder);
  // The search upwards begins at the object itself, so the child finds its own component.
  EXPECT_EQ(child.GetComponentInParent<Recorder>(), recorder);
  EXPECT_EQ(root.GetComponentInParent<Recorder>(), nullptr);
  child.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  // Passing true takes inactive objects into the search.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), recorder);
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    void Update() override {
      // Adds to the scene while the frame's update pass is under way. The newcomer wakes inside
      // this call, but its Start and Update wait for the next frame.
      if (!spawned) GetGameObject().AddComponent<Recorder>("late");
      spawned = true;
    }
    bool spawned = false;
  };
  scene().CreateObject("o").AddComponent<Spawner>();
  engine.StepFrame();
  EXPECT_EQ(events, (Events{"late.Awake", "late.OnEnable"}));
  engine.StepFrame();
  EXPECT_EQ(events, (Events{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

// Switched off and on again, a component keeps its place in the frame's order; one switched on by an
// earlier step runs in the same frame, one switched off by it does not.
TEST_F(SceneTest, StepsKeepTheOrderOfAdditionWhateverIsSwitchedMeanwhile) {
  // Flips two other objects from within the update pass; both pointers must be set before the
  // first step, as Update uses them unchecked.
  struct Switcher : Component {
    void Update() override {
      on->SetActive(true);
      off->SetActive(false);
    }
    GameObject* on = nullptr;
    GameObject* off = nullptr;
  };
  GameObject& first = scene().CreateObject("first");
  first.AddComponent<Recorder>("a");
  Switcher& switcher = *scene().CreateObject("switcher").AddComponent<Switcher>();
  GameObject& later = scene().CreateObject("later");
  later.AddComponent<Recorder>("b");
  GameObject& last = scene().CreateObject("last");
  last.AddComponent<Recorder>("c");
  switcher.on = &later;
  switcher.off = &last;
  // The first frame gets the Start of "a" and "b" out of the way, so that they do not appear in
  // the events compared below.
  engine.StepFrame();
  // Off and on again without a frame between, which must not move "a" to the end of the order.
  first.SetActive(false);
  first.SetActive(true);
  later.SetActive(false);
  last.SetActive(true);
  events.clear();
  engine.StepFrame();
  // The switcher runs after "a": it wakes "b", whose turn is still to come and who therefore
  // updates, and puts "c" to sleep before its turn, so there is no "c.Update".
  EXPECT_EQ(events, (Events{"a.Update", "b.OnEnable", "c.OnDisable", "b.Update"}));
}

TEST_F(SceneTest, FindWithTagSkipsInactiveObjects) {
  // The inactive object is made first, so a lookup that took the oldest match regardless of state
  // would return it.
  GameObject& hidden = scene().CreateObject("hidden");
  hidden.SetTag("Player");
  hidden.SetActive(false);
  GameObject& ship = scene().CreateObject("ship");
  ship.SetTag("Player");
  EXPECT_EQ(scene().FindWithTag("Player"), &ship);
  EXPECT_EQ(scene().FindWithTag("Enemy"), nullptr);
}

TEST(Scene, EndOfRunTearsDownNewestRootsFirst) {
  std::vector<std::string> events;
  // Set by hand, since this test has no fixture. The engine lives in an inner block so that its
  // teardown is still recorded before the pointer is cleared.
  journal = &events;
  {
    Engine engine;
    engine.GetScene().CreateObject("root").AddComponent<Recorder>("root");
    engine.GetScene().CreateObject("early").AddComponent<Recorder>("early");
    engine.GetScene().Destroy(*engine.GetScene().Find("early"));
    engine.StepFrame();  // reorders the scene's own list
    engine.GetScene().CreateObject("screen").AddComponent<Recorder>("screen");
    engine.GetScene().CreateObject("launcher").AddComponent<Recorder>("launcher");
    // Drops the destruction of "early" along with the waking of the others, leaving the end of the
    // run to be recorded alone.
    events.clear();
  }
  journal = nullptr;
  // Teardown also notes OnDisable; the order of the destructions is what is compared.
  std::erase_if(events, [](const std::string& e) { return !e.ends_with("OnDestroy"); });
  EXPECT_EQ(events, (Events{"launcher.OnDestroy", "screen.OnDestroy", "root.OnDestroy"}));
}

TEST(Transform, WorldValuesComposeThroughParents) {
  Engine engine;
  GameObject& parent = engine.GetScene().CreateObject("parent");
  GameObject& child = engine.GetScene().CreateObject("child", &parent);
  Transform& p = parent.GetTransform();
  Transform& c = child.GetTransform();
  p.SetLocalPosition({10, 0, 5});
  p.SetLocalEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 2, 2});
  c.SetLocalPosition({1, 0, 0});
  // A quarter turn about y takes +x to -z.
  EXPECT_TRUE(NearlyEqual(c.Position(), {10, 0, 3}));
  EXPECT_TRUE(NearlyEqual(c.LossyScale(), {2, 2, 2}));
  // Sets a world position, so the local one has to be worked back through the parent's scale, turn
  // and place.
  c.SetPosition({0, 0, 0});
  EXPECT_TRUE(NearlyEqual(c.Position(), {0, 0, 0}));
  EXPECT_TRUE(NearlyEqual(p.InverseTransformPoint(p.TransformPoint({3, 4, 5})), {3, 4, 5}));
}

// Far deeper than any stack holds frames for: the world values are walked, not recursed.
TEST(Transform, WorldValuesAndTeardownOfAVeryDeepHierarchyNeedNoRecursion) {
  constexpr int kDepth = 200000;
  Engine engine;
  std::vector<Transform*> chain;
  for (int i = 0; i < kDepth; ++i) chain.push_back(&engine.GetScene().CreateObject("link").GetTransform());
  // Linked from the leaf end, each new parent still a root, so linking stays cheap.
  for (int i = kDepth - 1; i > 0; --i) {
    chain[i]->SetLocalPosition({1, 0, 0});
    // False keeps the local position just set; keeping the world place instead would turn these
    // offsets into something else.
    chain[i]->SetParent(chain[i - 1], false);
  }
  Transform& leaf = *chain.back();
  // The root stays at the origin and each of the 199999 links below it adds 1 along x, a sum that
  // a float still holds exactly.
  EXPECT_TRUE(NearlyEqual(leaf.Position(), {kDepth - 1, 0, 0}));
  EXPECT_TRUE(NearlyEqual(leaf.LossyScale(), {1, 1, 1}));
  EXPECT_TRUE(NearlyEqual(leaf.Rotation() * Vector3{0, 0, 1}, {0, 0, 1}));
  EXPECT_TRUE(NearlyEqual(leaf.InverseTransformPoint({kDepth - 1, 0, 0}), {0, 0, 0}));
  engine.GetScene().Destroy(chain.front()->GetGameObject());
  // Carries out the deferred destruction directly, without stepping a frame.
  engine.GetScene().FlushDestroys();
  EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
}

TEST(Transform, ReparentingKeepsWorldPlaceUnlessAskedNotTo) {
  Engine engine;
  GameObject& a = engine.GetScene().CreateObject("a");
  GameObject& b = engine.GetScene().CreateObject("b");
  GameObject& o = engine.GetScene().CreateObject("o");
  a.GetTransform().SetPosition({5, 0, 0});
  o.GetTransform().SetPosition({1, 0, 1});
  o.GetTransform().SetParent(&a.GetTransform());
  EXPECT_TRUE(NearlyEqual(o.GetTransform().Position(), {1, 0, 1}));
  // The world x of 1 under a parent at 5 becomes a local x of -4.
  EXPECT_TRUE(NearlyEqual(o.GetTransform().LocalPosition(), {-4, 0, 1}));
  o.GetTransform().SetParent(&b.GetTransform(), false);
  // The local position is kept this time, so the object's world place changes: "b" stands at the
  // origin, not at 5.
  EXPECT_TRUE(NearlyEqual(o.GetTransform().LocalPosition(), {-4, 0, 1}));
  EXPECT_EQ(a.GetTransform().ChildCount(), 0);
  // A parent cannot become its own descendant's child.
  b.GetTransform().SetParent(&o.GetTransform());
  // The request is refused and "b" stays a root; accepting it would close the chain of parents
  // into a loop.
  EXPECT_EQ(b.GetTransform().Parent(), nullptr);
}

// Kept world values must match, to the bit, a hierarchy built fresh with the same local values.
Transform& FreshCopyOfChain(Scene& scene, const Transform& leaf) {
  std::vector<const Transform*> chain;
  // Inserted at the front, so the chain runs from the root down and each copy's parent exists
  // before the copy is made.
  for (const Transform* t = &leaf; t != nullptr; t = t->Parent()) chain.insert(chain.begin(), t);
  GameObject* parent = nullptr;
  for (const Transform* t : chain) {
    GameObject& copy = scene.CreateObject("copy", parent);
    copy.GetTransform().SetLocalPosition(t->LocalPosition());
    // Copies the quaternion itself. Going through Euler angles would round it and spoil a
    // comparison to the bit.
    copy.GetTransform().SetLocalRotation(t->LocalRotation());
    copy.GetTransform().SetLocalScale(t->LocalScale());
    parent = &copy;
  }
  return parent->GetTransform();
}

// Stricter than comparing values: 0 and -0 count as different here. It suits types without
// padding, whose bytes are all part of the value.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(Transform, KeptWorldValuesFollowEveryChangeAboveThem) {
  struct Chain {
    Transform& grandparent;
    Transform& parent;
    Transform& child;
    Transform& elsewhere;
  };
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and must reach the
    // transforms through the Chain they are given.
    void (*change)(Chain&);
  };
  const Case cases[] = {
      {"own move",
       [](Chain& c) {
         c.child.SetLocalPosition({0.3f, -2, 7});
       }},
      {"own turn",
       [](Chain& c) {
         c.child.SetLocalEulerAngles({0, 33, 0});
       }},
      {"parent move",
       [](Chain& c) {
         c.parent.SetLocalPosition({-4, 1, 0.7f});
       }},
      {"grandparent turn",
       [](Chain& c) {
         c.grandparent.SetLocalEulerAngles({10, 71, 5});
       }},
      {"grandparent scale",
       [](Chain& c) {
         c.grandparent.SetLocalScale({3, 0.5f, 2});
       }},
      {"grandparent world turn",
       [](Chain& c) {
         c.grandparent.SetRotation(Quaternion::Euler({0, -40, 0}));
       }},
      {"re-parented, place kept", [](Chain& c) { c.child.SetParent(&c.elsewhere); }},
      {"re-parented, local kept", [](Chain& c) { c.child.SetParent(&c.elsewhere, false); }},
      {"parent re-parented", [](Chain& c) { c.parent.SetParent(&c.elsewhere); }},
      {"made a root", [](Chain& c) { c.child.SetParent(nullptr); }},
      {"world position set",
       [](Chain& c) {
         c.child.SetPosition({1.1f, 2.2f, -3.3f});
       }},
      {"parent moved after child set",
       [](Chain& c) {
         // Setting a world position stores a local one worked out from the parent as it stands.
         // The parent's later move must still carry the child along.
         c.child.SetPosition({1, 0, 1});
         c.parent.Translate({0.25f, 0, 0});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject& g = scene.CreateObject("grandparent");
    GameObject& p = scene.CreateObject("parent", &g);
    GameObject& o = scene.CreateObject("child", &p);
    GameObject& e = scene.CreateObject("elsewhere");
    Chain chain{g.GetTransform(), p.GetTransform(), o.GetTransform(), e.GetTransform()};
    chain.grandparent.SetLocalPosition({10, 0, 5});
    chain.grandparent.SetLocalEulerAngles({0, 90, 0});
    chain.grandparent.SetLocalScale({2, 2, 2});
    chain.parent.SetLocalPosition({1, 0, 0});
    chain.parent.SetLocalEulerAngles({0, 0, 30});
    chain.child.SetLocalPosition({0, 0.5f, 3});
    chain.elsewhere.SetLocalPosition({-7, 0, 2});
    chain.elsewhere.SetLocalEulerAngles({0, 45, 0});
    // Reads the world values once so that they are already kept when the change comes. Without
    // this they would first be computed afterwards, and an outdated value could not show.
    for (const Transform* t : {&chain.grandparent, &chain.parent, &chain.child}) {
      (void)t->Position(), (void)t->Rotation(), (void)t->LossyScale();
    }
    test.change(chain);
    for (const Transform* t : {&chain.parent, &chain.child}) {
      // Follows the parents as they are after the change, so the re-parented cases are compared
      // with their new chain.
      const Transform& fresh = FreshCopyOfChain(scene, *t);
      EXPECT_TRUE(SameBits(t->Position(), fresh.Position()));
      EXPECT_TRUE(SameBits(t->Rotation(), fresh.Rotation()));
      EXPECT_TRUE(SameBits(t->LossyScale(), fresh.LossyScale()));
    }
  }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  // Includes the gimbal-locked x = 90 of effects laid flat on the ground.
  const Vector3 cases[] = {{0, 0, 0}, {90, 0, 0}, {90, 37, 0}, {30, 45, 60}, {10, 200, 350}, {0, 359, 0}, {45, 0, 270}};
  for (const Vector3 angles : cases) {
    const Vector3 back = Quaternion::Euler(angles).EulerAngles();
    const Vector3 probe{1, 2, 3};
    // Compares what the rotations do to a vector, not the angles, because different angles can
    // describe the same rotation, above all at x = 90. The probe's three unequal components let a
    // mix-up of axes show.
    EXPECT_TRUE(NearlyEqual(Quaternion::Euler(back) * probe, Quaternion::Euler(angles) * probe, 1e-3f))
        << angles.x << "," << angles.y << "," << angles.z;
  }
  // Fixes the direction of turning: a quarter turn about y takes +z to +x.
  EXPECT_TRUE(NearlyEqual(Quaternion::Euler({0, 90, 0}) * Vector3{0, 0, 1}, {1, 0, 0}));
  // Away from the locked pose, the angles themselves must come back too.
  EXPECT_TRUE(NearlyEqual(Quaternion::Euler({30, 45, 60}).EulerAngles(), {30, 45, 60}, 1e-3f));
}

}  // namespace
}  // namespace engine
