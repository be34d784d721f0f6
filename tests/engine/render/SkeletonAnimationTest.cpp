// Skeletal animations: track 0, looping, time and completion in game time, the starting animation.
#include "engine/render/SkeletonAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// MakeSkeleton builds a boss with a one-second wait and a half-second die animation, and returns
// it awake and looping wait. Tests replace the animation on track 0 or initialize again, then run
// frames to check time and completion.
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  SkeletonAnimation& MakeSkeleton() {
    GameObject& boss = engine.GetScene().CreateObject("Boss01");
    // The object is inactive while it is set up, so the component wakes only at SetActive(true),
    // when its animations and starting animation are known.
    boss.SetActive(false);
    SkeletonAnimation& skeleton = *boss.AddComponent<SkeletonAnimation>();
    skeleton.AddAnimation("wait", 1.0f);
    skeleton.AddAnimation("die", 0.5f);
    skeleton.SetStartingAnimation("wait", true);
    boss.SetActive(true);
    return skeleton;
  }

  Engine engine;
};

TEST_F(SkeletonAnimationTest, WakesIntoItsStartingAnimation) {
  const SkeletonAnimation& skeleton = MakeSkeleton();
  EXPECT_EQ(skeleton.AnimationName(), "wait");
  EXPECT_TRUE(skeleton.Loop());
}

TEST_F(SkeletonAnimationTest, NonLoopingAnimationCompletesAfterItsLength) {
  SkeletonAnimation& skeleton = MakeSkeleton();
  // 90 frames are 1.5 seconds, well past the one-second length of wait.
  engine.RunFrames(90);
  EXPECT_FALSE(skeleton.IsComplete());  // looping never completes
  ASSERT_TRUE(skeleton.SetAnimation(0, "die", false));
  EXPECT_FLOAT_EQ(skeleton.Time(), 0.0f);
  EXPECT_FLOAT_EQ(skeleton.AnimationLength(), 0.5f);
  // 29 frames are about 0.483 seconds, just short of 0.5; the next frame completes it, and the
  // finished animation stays current.
  engine.RunFrames(29);
  EXPECT_FALSE(skeleton.IsComplete());
  engine.StepFrame();
  EXPECT_TRUE(skeleton.IsComplete());
  EXPECT_EQ(skeleton.AnimationName(), "die");
}

TEST_F(SkeletonAnimationTest, UnknownAnimationOrTrackIsLoggedAndChangesNothing) {
  SkeletonAnimation& skeleton = MakeSkeleton();
  LogCapture capture;
  EXPECT_FALSE(skeleton.SetAnimation(0, "dance", false));
  // The animation exists, so only the track number can be the reason for refusal.
  EXPECT_FALSE(skeleton.SetAnimation(1, "die", false));
  EXPECT_TRUE(capture.Contains("no animation 'dance'"));
  EXPECT_TRUE(capture.Contains("no track 1"));
  EXPECT_EQ(skeleton.AnimationName(), "wait");
}

TEST_F(SkeletonAnimationTest, InitializeGoesBackToTheStartingAnimation) {
  SkeletonAnimation& skeleton = MakeSkeleton();
  skeleton.SetAnimation(0, "die", false);
  // Running on first makes the zero time below proof of a restart, since die is already the
  // current animation.
  engine.RunFrames(10);
  skeleton.SetStartingAnimation("die", false);
  skeleton.Initialize();
  EXPECT_EQ(skeleton.AnimationName(), "die");
  EXPECT_FALSE(skeleton.Loop());
  EXPECT_FLOAT_EQ(skeleton.Time(), 0.0f);
}

}  // namespace
}  // namespace engine
