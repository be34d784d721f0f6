// Particle systems: their duration in game time, looping, playing with children, and leaving play.
#include "engine/render/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// MakeSystem adds a half-second system to a new object, optionally below a parent, and the system
// is already playing when it is returned. Tests then step the engine frame by frame or switch
// systems by hand and watch IsPlaying and Time.
class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& MakeSystem(const char* name, GameObject* parent = nullptr) {
    ParticleSystem& system = *engine.GetScene().CreateObject(name, parent).AddComponent<ParticleSystem>();
    system.SetDuration(0.5f);
    return system;
  }

  Engine engine;
};

TEST_F(ParticleSystemTest, NonLoopingSystemStopsOnceItsDurationHasPassedInGameTime) {
  struct Case {
    float timeScale;
    int frames;
  };
  // Both cases amount to 0.5 seconds of game time: 30 frames at full speed, or 60 at half speed.
  const Case cases[] = {{1.0f, 30}, {0.5f, 60}};
  for (const Case& c : cases) {
    Time::SetTimeScale(c.timeScale);
    ParticleSystem& system = MakeSystem("burst");
    EXPECT_TRUE(system.IsPlaying());  // plays when it wakes
    // Stopping one frame short pins the end to the exact frame: at full speed 29 frames are about
    // 0.483 seconds.
    engine.RunFrames(c.frames - 1);
    EXPECT_TRUE(system.IsPlaying()) << c.timeScale;
    engine.StepFrame();
    EXPECT_FALSE(system.IsPlaying()) << c.timeScale;
    EXPECT_FLOAT_EQ(system.Time(), 0.5f);
  }
}

TEST_F(ParticleSystemTest, LoopingSystemPlaysOnWithItsTimeWithinTheLoop) {
  ParticleSystem& system = MakeSystem("smoke");
  system.SetLooping(true);
  // 45 frames are 0.75 seconds, one full loop of 0.5 plus the 0.25 expected below.
  engine.RunFrames(45);
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_NEAR(system.Time(), 0.25f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowUnlessTheyAreLeftOut) {
  ParticleSystem& root = MakeSystem("death_enemy_red");
  root.SetPlayOnAwake(false);
  ParticleSystem& child = MakeSystem("sparks", &root.GetGameObject());
  ParticleSystem& grandchild = MakeSystem("embers", &child.GetGameObject());
  // Both lower systems started by themselves, so this shows that Stop reaches children and
  // grandchildren.
  root.Stop();
  EXPECT_FALSE(child.IsPlaying());
  EXPECT_FALSE(grandchild.IsPlaying());
  root.Play(false);
  EXPECT_TRUE(root.IsPlaying());
  EXPECT_FALSE(child.IsPlaying());
  // The root is already playing, yet the call must still start the systems below it.
  root.Play();
  EXPECT_TRUE(grandchild.IsPlaying());
  root.Stop(false);
  EXPECT_FALSE(root.IsPlaying());
  EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, DeactivationStopsItAndActivationPlaysItAgain) {
  ParticleSystem& system = MakeSystem("hit");
  engine.RunFrames(10);
  system.GetGameObject().SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
  system.GetGameObject().SetActive(true);
  EXPECT_TRUE(system.IsPlaying());
  // Playback restarts from zero instead of resuming at the ten frames played before.
  EXPECT_FLOAT_EQ(system.Time(), 0.0f);
}

}  // namespace
}  // namespace engine
