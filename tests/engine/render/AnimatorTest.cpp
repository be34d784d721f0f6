// Animators: states and their lengths on layer 0, normalized time in game time, bool parameters.
#include "engine/render/Animator.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each test gets a new engine and one animator with two states and one bool parameter, then drives
// it by running frames and reading back the state. The first state added is the one it starts in.
// Normalized time is game time spent in the state divided by the state's length, so both frame
// count and time scale move it.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    animator.AddState("idle", 2.0f);
    animator.AddState("levelLight", 0.5f);
    animator.AddBool("m_created");
  }

  // Must stay above animator, whose initializer creates an object in this engine's scene.
  Engine engine;
  Animator& animator = *engine.GetScene().CreateObject("door").AddComponent<Animator>();
};

TEST_F(AnimatorTest, StartsInItsFirstStateAndPlayEntersAnotherFromItsStart) {
  EXPECT_EQ(animator.CurrentStateName(), "idle");
  EXPECT_FLOAT_EQ(animator.CurrentStateLength(0), 2.0f);
  // 30 frames are half a second, a quarter of the two-second idle state.
  engine.RunFrames(30);
  EXPECT_NEAR(animator.CurrentStateNormalizedTime(0), 0.25f, 1e-4f);
  animator.Play("levelLight");
  EXPECT_EQ(animator.CurrentStateName(0), "levelLight");
  EXPECT_FLOAT_EQ(animator.CurrentStateLength(0), 0.5f);
  EXPECT_FLOAT_EQ(animator.CurrentStateNormalizedTime(0), 0.0f);
  Time::SetTimeScale(0.5f);
  // At half speed 60 frames are 0.5 seconds of game time, exactly the length of levelLight.
  engine.RunFrames(60);
  EXPECT_NEAR(animator.CurrentStateNormalizedTime(0), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStatesLayersAndParametersAreLoggedAndChangeNothing) {
  LogCapture capture;
  animator.Play("levelDark");
  EXPECT_TRUE(capture.Contains("no state 'levelDark'"));
  EXPECT_EQ(animator.CurrentStateName(), "idle");
  EXPECT_FLOAT_EQ(animator.CurrentStateLength(1), 0.0f);
  EXPECT_TRUE(capture.Contains("no layer 1"));
  animator.SetBool("m_active", true);
  EXPECT_FALSE(animator.GetBool("m_active"));
  // Two messages, because the set and the get each report the unknown name.
  EXPECT_EQ(capture.Count("no bool parameter 'm_active'"), 2);
}

TEST_F(AnimatorTest, BoolParametersKeepWhatWasSet) {
  EXPECT_FALSE(animator.GetBool("m_created"));
  animator.SetBool("m_created", true);
  EXPECT_TRUE(animator.GetBool("m_created"));
  animator.SetBool("m_created", false);
  EXPECT_FALSE(animator.GetBool("m_created"));
}

}  // namespace
}  // namespace engine
