// The effect service: pools per name, how long an effect shows by its driver, flat random orientation,
// and names that show nothing.
#include "game/core/EffectManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EffectItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace game {
namespace {

// Plays named effects through an EffectManager in a running engine and checks which objects it
// builds, when they hide and how they are reused. The fixture registers small templates of known
// length under "Effect/", and the tests move time on with RunSeconds. A finished effect stays a
// child of the manager's object, inactive and listed in the pool for its name. So the child count
// tells how many objects were ever built, and the pool size how many are idle.
void RegisterParticleEffect(const std::string& name, float duration) {
  engine::Resources::RegisterTemplate("Effect/" + name, [duration](engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>()->SetDuration(duration);
  });
}

// A quaternion and its negative are the same rotation, so the dot product is compared by its
// absolute value, which is 1 for equal unit quaternions.
bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // The tolerance must still separate neighbouring whole degrees: one degree apart gives
  // cos(0.5°), about 0.99996, which misses 1 by 3.8e-5 and is rejected.
  return std::fabs(std::fabs(dot) - 1.0f) < 1e-5f;
}

// The whole angle about y of a flat rotation (90, a, 0), or -1 when it is not one.
int FlatAngle(engine::Quaternion rotation) {
  for (int a = 0; a < 360; ++a) {
    if (SameRotation(rotation, engine::Quaternion::Euler({90.0f, static_cast<float>(a), 0.0f}))) return a;
  }
  return -1;
}

class EffectManagerTest : public ::testing::Test {
 protected:
  EffectManagerTest() {
    RegisterParticleEffect("bomb", 0.5f);
    RegisterParticleEffect("blood_red", 0.3f);
    engine::Resources::RegisterTemplate(
        "Effect/bo", [](engine::GameObject& effect) { effect.AddComponent<engine::Animator>()->AddState("bo", 0.4f); });
    engine::Resources::RegisterTemplate("Effect/bare", [](engine::GameObject&) {});
  }

  // Children stand in the order they were built, so index 0 is the oldest object, whether it is
  // showing or idle.
  engine::GameObject& Shown(int index) const { return root.GetTransform().GetChild(index)->GetGameObject(); }
  // A name without a pool list yet has a null PoolList and counts as zero idle effects.
  size_t Pooled(std::string_view name) const { return effects.PoolList(name) ? effects.PoolList(name)->size() : 0; }

  // The engine must stay declared first: the two references below are initialised in declaration
  // order and point into its scene.
  engine::Engine engine;
  engine::GameObject& root = engine.GetScene().CreateObject("God");
  EffectManager& effects = *root.AddComponent<EffectManager>();
};

TEST_F(EffectManagerTest, TwoOverlappingBombsMakeTwoObjectsThatBothEndInThePool) {
  effects.Play("bomb", {1, 0, 2}, false);
  // The first bomb is 0.2 s into its 0.5 s, so it is still showing and the second play has to
  // build another object.
  engine.RunSeconds(0.2);
  effects.Play("bomb", {3, 0, 4}, false);
  ASSERT_EQ(root.GetTransform().ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Shown(i).Name(), "bomb");
    EXPECT_TRUE(Shown(i).ActiveSelf());
  }
  EXPECT_TRUE(engine::NearlyEqual(Shown(1).GetTransform().Position(), {3, 0, 4}));
  // The clock reaches 0.8 s; the second bomb, started at 0.2 s, ended at 0.7 s, so both are idle
  // by now.
  engine.RunSeconds(0.6);
  EXPECT_EQ(Pooled("bomb"), 2u);
  EXPECT_FALSE(Shown(0).ActiveSelf());
  EXPECT_FALSE(Shown(1).ActiveSelf());
  // Of two idle bombs the one that finished first is taken: child 0 shows again at the new place
  // and one stays in the pool.
  effects.Play("bomb", {5, 0, 6}, false);
  EXPECT_EQ(root.GetTransform().ChildCount(), 2);
  EXPECT_EQ(Pooled("bomb"), 1u);
  EXPECT_TRUE(Shown(0).ActiveSelf());
  EXPECT_TRUE(engine::NearlyEqual(Shown(0).GetTransform().Position(), {5, 0, 6}));
}

// A reserve builds idle effects; shows reuse them, and a reserve builds only what the pool lacks.
TEST_F(EffectManagerTest, AReserveBuildsIdleEffectsThatPlayReusesWithoutBuilding) {
  effects.Reserve("bomb", 3);
  EXPECT_EQ(root.GetTransform().ChildCount(), 3);
  EXPECT_EQ(Pooled("bomb"), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i).ActiveSelf());
  effects.Play("bomb", {1, 0, 2}, false);
  effects.Play("bomb", {3, 0, 4}, false);
  EXPECT_EQ(Pooled("bomb"), 1u);
  effects.Reserve("bomb", 3);  // two are showing: the pool is topped up
  // One bomb was idle, so the reserve of three built two more: 3 + 2 = 5 objects, two of them
  // showing.
  EXPECT_EQ(root.GetTransform().ChildCount(), 5);
  engine.RunSeconds(0.6);
  EXPECT_EQ(Pooled("bomb"), 5u);
  // All five are idle now, which already covers three, so nothing is built.
  effects.Reserve("bomb", 3);
  EXPECT_EQ(root.GetTransform().ChildCount(), 5);
}

TEST_F(EffectManagerTest, EffectShowsForItsParticleDurationOrAnimationLengthOrADefault) {
  struct Case {
    const char* name;
    double shows;  // seconds
  };
  const Case cases[] = {{"bomb", 0.5}, {"bo", 0.4}, {"bare", EffectItem::kDefaultDuration}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each row keeps the warning of one effect from being counted for another.
    engine::LogCapture capture;
    effects.Play(c.name, {}, false);
    // Each row uses a name not played before in this test, so its object is new and therefore the
    // last child.
    engine::GameObject& shown = Shown(root.GetTransform().ChildCount() - 1);
    // Looks 0.05 s before and 0.05 s after the expected end; for the 0.5 s bomb that is at 0.45 s
    // and 0.55 s.
    engine.RunSeconds(c.shows - 0.05);
    EXPECT_TRUE(shown.ActiveSelf());
    engine.RunSeconds(0.1);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_EQ(Pooled(c.name), 1u);
    EXPECT_EQ(capture.Contains("neither a particle system nor an animator"), std::string_view(c.name) == "bare");
  }
}

TEST_F(EffectManagerTest, ReplayRestartsTheParticleSystem) {
  effects.Play("bomb", {}, false);
  engine.RunSeconds(0.6);
  effects.Play("bomb", {}, false);
  const engine::ParticleSystem& particle = *Shown(0).GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(particle.IsPlaying());
  // No time may pass between the play and this check, or the restarted clock would have left zero.
  EXPECT_FLOAT_EQ(particle.Time(), 0.0f);
}

TEST_F(EffectManagerTest, RandomOrientationLiesFlatTurnedByAWholeAngle) {
  std::set<int> angles;
  for (int i = 0; i < 20; ++i) {
    effects.Play("blood_red", {}, true);
    const int angle = FlatAngle(Shown(0).GetTransform().Rotation());
    ASSERT_GE(angle, 0);
    angles.insert(angle);
    // 0.4 s outlasts the 0.3 s effect, so each round reuses the same object and child 0 is the one
    // to read.
    engine.RunSeconds(0.4);
  }
  EXPECT_GT(angles.size(), 1u);
  EXPECT_EQ(root.GetTransform().ChildCount(), 1);
}

TEST_F(EffectManagerTest, PooledEffectWithoutRandomAngleKeepsItsLastOrientation) {
  effects.Play("blood_red", {}, true);
  const engine::Quaternion shown = Shown(0).GetTransform().Rotation();
  engine.RunSeconds(0.4);
  effects.Play("blood_red", {7, 0, 8}, false);
  // Without the random flag the rotation is left alone, not reset, while the position is still set
  // anew.
  EXPECT_TRUE(SameRotation(Shown(0).GetTransform().Rotation(), shown));
  EXPECT_TRUE(engine::NearlyEqual(Shown(0).GetTransform().Position(), {7, 0, 8}));
}

TEST_F(EffectManagerTest, EmptyOrUnknownNameShowsAndCreatesNothing) {
  // Counts the whole scene, so an object created outside the manager's children would be noticed
  // too.
  const int objects = engine.GetScene().ObjectCount();
  engine::LogCapture capture;
  effects.Play("", {}, true);
  // An empty name is a silent no-op, whereas an unknown one logs the path it looked for.
  EXPECT_TRUE(capture.Lines().empty());
  effects.Play("nosuch", {}, true);
  EXPECT_TRUE(capture.Contains("Effect/nosuch"));
  EXPECT_EQ(engine.GetScene().ObjectCount(), objects);
  EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace game
