// Delayed calls by operation name: timing under clock speeds, repeats, cancelling, deactivation, destroy.
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks calls that are scheduled by operation name and run as the engine steps its frames. The
// operations of Blinker and Strobe only raise counters, so a test schedules, steps and then reads
// which methods ran and how often. Names are resolved through the Operations() table or an
// overridden FindOperation(). Expected frame counts rest on steps of 1/60 second multiplied by the
// time scale.
class Blinker : public Behaviour {
 public:
  void Blink() { ++blinks; }
  void Fade() { ++fades; }
  int blinks = 0;
  int fades = 0;

 protected:
  std::span<const Operation> Operations() const override {
    // Static because the returned span only refers to the table, which must outlive the call.
    static constexpr Operation kOperations[] = {{"Blink", &CallOperation<&Blinker::Blink>},
                                                {"Fade", &CallOperation<&Blinker::Fade>}};
    return kOperations;
  }
};

// Adds an operation of its own and replaces one of its parent's; the others come from the parent.
class Strobe : public Blinker {
 public:
  void Flash() { ++flashes; }
  // Adds ten where the parent's Fade adds one, so the total tells which of the two ran.
  void FadeFast() { fades += 10; }
  int flashes = 0;

 protected:
  // Searches its own table first, so its Fade hides the parent's; a name not found there, such as
  // Blink, goes on to Blinker's lookup.
  const Operation* FindOperation(std::string_view name) const override {
    static constexpr Operation kOwn[] = {{"Flash", &CallOperation<&Strobe::Flash>},
                                         {"Fade", &CallOperation<&Strobe::FadeFast>}};
    const Operation* const own = FindIn(kOwn, name);
    return own != nullptr ? own : Blinker::FindOperation(name);
  }
};

class DelayedCallsTest : public ::testing::Test {
 protected:
  Blinker& blinker() { return *blinker_; }
  // Frames until the first blink, at most `limit`.
  int FramesUntilBlink(int limit = 100000) {
    // Returns 0 at once if a blink is already counted, so callers start from blinks == 0. The
    // limit turns a call that never comes into a wrong count instead of an endless loop.
    int frames = 0;
    while (blinker().blinks == 0 && frames < limit) {
      engine.StepFrame();
      ++frames;
    }
    return frames;
  }

  // Must stay above blinker_, whose initializer creates its object in this engine's scene.
  Engine engine;
  Blinker* blinker_ = engine.GetScene().CreateObject("b").AddComponent<Blinker>();
};

TEST_F(DelayedCallsTest, InvokeRunsInGameTime) {
  struct Case {
    float timeScale;
    int frames;
  };
  // Frames are delay / (scale / 60): 0.1 s takes 6 at full speed, 0.1 / 0.0025 = 40 at 0.15, and
  // 12 at half speed.
  const Case cases[] = {{1.0f, 6}, {0.15f, 40}, {0.5f, 12}};
  for (const Case& c : cases) {
    blinker().blinks = 0;
    Time::SetTimeScale(c.timeScale);
    blinker().Invoke("Blink", 0.1f);
    EXPECT_TRUE(blinker().IsInvoking("Blink"));
    EXPECT_EQ(FramesUntilBlink(), c.frames) << "scale " << c.timeScale;
    EXPECT_FALSE(blinker().IsInvoking("Blink"));
  }
}

TEST_F(DelayedCallsTest, ADerivedClassFindsItsOwnOperationsFirstThenItsParents) {
  Strobe& strobe = *engine.GetScene().CreateObject("s").AddComponent<Strobe>();
  for (const char* name : {"Flash", "Fade", "Blink"}) strobe.Invoke(name, 0.0f);
  engine.StepFrame();
  EXPECT_EQ(strobe.flashes, 1);
  EXPECT_EQ(strobe.fades, 10) << "its own Fade replaces the parent's";
  EXPECT_EQ(strobe.blinks, 1);
  LogCapture log;
  // The name is looked up by Invoke itself, so the message is there without stepping a frame.
  strobe.Invoke("Nothing", 0.0f);
  EXPECT_TRUE(log.Contains("has no operation 'Nothing'"));
}

TEST_F(DelayedCallsTest, ClockSpeedZeroHoldsDelayedCalls) {
  Time::SetTimeScale(0.0f);
  blinker().Invoke("Blink", 0.1f);
  engine.RunSeconds(5.0);
  EXPECT_EQ(blinker().blinks, 0);
  Time::SetTimeScale(1.0f);
  // Still the full six frames: the five seconds at speed zero took nothing off the delay.
  EXPECT_EQ(FramesUntilBlink(), 6);
}

TEST_F(DelayedCallsTest, CancelInvokeByNameLeavesOthers) {
  blinker().Invoke("Blink", 0.1f);
  blinker().Invoke("Fade", 0.1f);
  blinker().CancelInvoke("Blink");
  engine.RunSeconds(0.5);
  EXPECT_EQ(blinker().blinks, 0);
  EXPECT_EQ(blinker().fades, 1);
  blinker().Invoke("Blink", 0.1f);
  blinker().Invoke("Fade", 0.1f);
  // Without a name it drops both pending calls, so the total below stays at the one Fade from
  // before.
  blinker().CancelInvoke();
  EXPECT_FALSE(blinker().IsInvoking());
  engine.RunSeconds(0.5);
  EXPECT_EQ(blinker().blinks + blinker().fades, 1);
}

TEST_F(DelayedCallsTest, InvokeRepeatingCallsAtItsRateUntilCancelled) {
  blinker().InvokeRepeating("Blink", 0.5f, 0.25f);
  engine.RunSeconds(1.0);  // at 0.5, 0.75, 1.0
  EXPECT_EQ(blinker().blinks, 3);
  blinker().CancelInvoke("Blink");
  // Were the repeat still alive, this second would add four more blinks, at 1.25, 1.5, 1.75 and
  // 2.0.
  engine.RunSeconds(1.0);
  EXPECT_EQ(blinker().blinks, 3);
}

TEST_F(DelayedCallsTest, DelayedCallsSurviveDeactivationButNotDestruction) {
  blinker().Invoke("Blink", 0.1f);
  blinker().GetGameObject().SetActive(false);
  engine.RunSeconds(0.5);
  EXPECT_EQ(blinker().blinks, 1);

  Blinker& doomed = *engine.GetScene().CreateObject("d").AddComponent<Blinker>();
  doomed.Invoke("Blink", 0.1f);
  engine.GetScene().Destroy(doomed.GetGameObject());
  engine.RunSeconds(0.5);  // reaching the freed object would fail under the sanitizers
  // Checked through the engine because doomed may no longer be read. The first Blink has already
  // run, so a leftover could only be the destroyed object's call.
  EXPECT_EQ(engine.GetDelayedCalls().PendingCount(), 0);
}

TEST_F(DelayedCallsTest, UnknownOperationIsLoggedAndNothingIsScheduled) {
  LogCapture capture;
  blinker().Invoke("Blnk", 0.1f);
  EXPECT_TRUE(capture.Contains("no operation 'Blnk'"));
  EXPECT_FALSE(blinker().IsInvoking());
}

TEST_F(DelayedCallsTest, CallsRunInDueOrderAndCallsScheduledMeanwhileWait) {
  blinker().Invoke("Fade", 0.2f);
  // Scheduled second but due first, so the order of the Invoke calls cannot explain the result:
  // Blink is due after 6 frames, Fade after 12.
  blinker().Invoke("Blink", 0.1f);
  engine.RunSeconds(0.1);
  EXPECT_EQ(blinker().blinks, 1);
  EXPECT_EQ(blinker().fades, 0);
  engine.RunSeconds(0.1);
  EXPECT_EQ(blinker().fades, 1);
}

}  // namespace
}  // namespace engine
