// Timed routines: waits in game and real time, clock speeds, child routines, stopping, deactivation and
// self-destruction.
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// Runs coroutines on components and counts the frames they take, at 60 frames per simulated
// second. A Host does nothing itself; it owns the routines that StartCoroutine hands to the
// engine, which resumes them as frames are stepped. Tests pass in local flags and counters by
// reference, step the engine, and read from them how far a routine got. Those locals must
// therefore outlive the last resumption of the routine that writes to them.
class Host : public Behaviour {};

class RoutineTest : public ::testing::Test {
 protected:
  // Gives a new object on every call, so two routines started through it have separate owners.
  Host& MakeHost() { return *engine.GetScene().CreateObject("host").AddComponent<Host>(); }
  // Frames until `flag` turns true, at most `limit`.
  int FramesUntil(const bool& flag, int limit = 100000) {
    // Returns 0 when the flag is already set, and the limit itself when it never turns, so a stuck
    // routine fails the comparison instead of hanging the test.
    int frames = 0;
    while (!flag && frames < limit) {
      engine.StepFrame();
      ++frames;
    }
    return frames;
  }

  Engine engine;
};

// The wait is taken by value and so lives in the coroutine's own frame, while the flag is a
// reference to the caller's variable.
Routine SetAfter(RoutineWait wait, bool& flag) {
  co_await std::move(wait);
  flag = true;
}

TEST_F(RoutineTest, GameTimeWaitFollowsTheClockSpeed) {
  struct Case {
    float timeScale;
    int frames;  // at 60 frames per second
  };
  // A frame moves game time on by the scale divided by 60. At 0.15 that is 0.0025 seconds, so a
  // wait of one second takes 400 frames.
  const Case cases[] = {{1.0f, 60}, {0.15f, 400}, {0.5f, 120}};
  for (const Case& c : cases) {
    Engine local;
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    local.GetScene().CreateObject("h").AddComponent<Host>()->StartCoroutine(SetAfter(Wait(1.0f), done));
    int frames = 0;
    // Stepped by hand because FramesUntil steps the fixture's engine, not this local one.
    while (!done && frames < 10000) {
      local.StepFrame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "scale " << c.timeScale;
  }
}

TEST_F(RoutineTest, GameTimeWaitIsFrozenAtClockSpeedZeroButRealTimeWaitIsNot) {
  Time::SetTimeScale(0.0f);
  bool gameDone = false;
  bool realDone = false;
  MakeHost().StartCoroutine(SetAfter(Wait(0.5f), gameDone));
  MakeHost().StartCoroutine(SetAfter(WaitRealtime(0.5f), realDone));
  EXPECT_EQ(FramesUntil(realDone), 30);
  // Ten more seconds of frames bring the game-time wait no nearer to its end.
  engine.RunSeconds(10.0);
  EXPECT_FALSE(gameDone);
  Time::SetTimeScale(1.0f);
  // The full 30 frames are still due, since none of the half second passed while the scale was
  // zero.
  EXPECT_EQ(FramesUntil(gameDone), 30);
}

TEST_F(RoutineTest, RoutineRunsAtOnceToItsFirstWaitAndNextFrameWaitsOneFrame) {
  int steps = 0;
  // The coroutine reaches its captures through the lambda object, so the lambda is kept in a named
  // variable that lives until the last step has run.
  auto counting = [&]() -> Routine {
    ++steps;
    co_await NextFrame();
    ++steps;
  };
  MakeHost().StartCoroutine(counting());
  EXPECT_EQ(steps, 1);
  engine.StepFrame();
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedEachFrame) {
  bool open = false;
  bool whileDone = false;
  bool untilDone = false;
  // The two waits state the same condition in opposite senses, so both must end in the same frame.
  MakeHost().StartCoroutine(SetAfter(WaitWhile([&] { return !open; }), whileDone));
  MakeHost().StartCoroutine(SetAfter(WaitUntil([&] { return open; }), untilDone));
  engine.RunFrames(5);
  EXPECT_FALSE(whileDone || untilDone);
  open = true;
  engine.StepFrame();
  EXPECT_TRUE(whileDone && untilDone);
}

TEST_F(RoutineTest, AwaitingAChildRoutineWaitsForItsEnd) {
  bool childDone = false;
  bool parentDone = false;
  auto parent = [&]() -> Routine {
    co_await SetAfter(Wait(0.5f), childDone);
    // Copies the child's flag instead of setting true. A parent resumed too early would leave this
    // false and run into the frame limit.
    parentDone = childDone;
  };
  MakeHost().StartCoroutine(parent());
  // Half a second is 30 frames; the bound leaves two more for handing over between child and
  // parent.
  EXPECT_LE(FramesUntil(parentDone), 32);
  EXPECT_TRUE(childDone);
}

// The ways in which OpeningThenWait can run the same two steps, so that their frame counts can be
// compared.
enum class ChildForm { WrittenOut, InTurn, NestedInTurn, OwnRoutine };

// Half a second, then one frame, each step counted.
Routine Opening(int& steps) {
  co_await Wait(0.5f);
  ++steps;
  co_await NextFrame();
  ++steps;
}

// Ends without waiting, to show that an empty child run in turn costs its parent no frame.
Routine NoSteps() { co_return; }

// A child that ends at once, then the opening, each in the turn of a child in its parent's turn.
Routine NestedOpening(int& steps) {
  co_await InTurn(NoSteps());
  co_await InTurn(Opening(steps));
}

Routine OpeningThenWait(ChildForm form, int& steps, bool& done) {
  switch (form) {
    case ChildForm::WrittenOut:
      co_await Wait(0.5f);
      ++steps;
      co_await NextFrame();
      ++steps;
      break;
    case ChildForm::InTurn:
      co_await InTurn(Opening(steps));
      break;
    case ChildForm::NestedInTurn:
      co_await InTurn(NestedOpening(steps));
      break;
    case ChildForm::OwnRoutine:
      co_await Opening(steps);
      break;
  }
  // A further wait after the child, so that a frame gained or lost at the handover shows in the
  // total.
  co_await Wait(0.25f);
  done = true;
}

// In its parent's turn a child takes the frames its steps would take written out; as a routine of
// its own, its parent goes on one frame after it ends.
TEST_F(RoutineTest, AChildInItsParentsTurnTakesTheFramesOfItsStepsWrittenOut) {
  int steps = 0;
  bool done = false;
  MakeHost().StartCoroutine(OpeningThenWait(ChildForm::WrittenOut, steps, done));
  // The baseline is measured, not worked out, so the cases below test the difference between the
  // forms and nothing else.
  const int writtenOut = FramesUntil(done);
  struct Case {
    ChildForm form;
    int moreFrames;
  };
  for (const Case& c : {Case{ChildForm::InTurn, 0}, Case{ChildForm::NestedInTurn, 0}, Case{ChildForm::OwnRoutine, 1}}) {
    steps = 0;
    done = false;
    MakeHost().StartCoroutine(OpeningThenWait(c.form, steps, done));
    EXPECT_EQ(FramesUntil(done), writtenOut + c.moreFrames) << static_cast<int>(c.form);
    EXPECT_EQ(steps, 2);
  }
}

TEST_F(RoutineTest, StoppingAParentEndsTheChildInItsTurn) {
  Host& host = MakeHost();
  int steps = 0;
  bool done = false;
  const RoutineId parent = host.StartCoroutine(OpeningThenWait(ChildForm::InTurn, steps, done));
  // Stops inside the child's first wait of 0.5 seconds, so a step counted later could only come
  // from a child that outlived its parent.
  engine.RunSeconds(0.2);
  host.StopCoroutine(parent);
  engine.RunSeconds(1.0);
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(done);
  EXPECT_EQ(host.RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotResumeThem) {
  Host& host = MakeHost();
  bool done = false;
  host.StartCoroutine(SetAfter(Wait(0.1f), done));
  host.GetGameObject().SetActive(false);
  EXPECT_EQ(host.RunningRoutineCount(), 0);
  host.GetGameObject().SetActive(true);
  engine.RunSeconds(1.0);
  EXPECT_FALSE(done);
}

TEST_F(RoutineTest, InactiveObjectStartsNoRoutine) {
  Host& host = MakeHost();
  host.GetGameObject().SetActive(false);
  bool done = false;
  // An id of 0 means that no routine was started.
  EXPECT_EQ(host.StartCoroutine(SetAfter(NextFrame(), done)), 0u);
  engine.RunFrames(3);
  EXPECT_FALSE(done);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  Host& host = MakeHost();
  bool a = false;
  bool b = false;
  const RoutineId id = host.StartCoroutine(SetAfter(Wait(0.1f), a));
  host.StartCoroutine(SetAfter(Wait(0.1f), b));
  host.StopCoroutine(id);
  engine.RunSeconds(0.5);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  // Flag a is still false from the first half, so it can serve again to show that
  // StopAllCoroutines reaches this routine.
  host.StartCoroutine(SetAfter(Wait(0.1f), a));
  host.StopAllCoroutines();
  engine.RunSeconds(0.5);
  EXPECT_FALSE(a);
}

// A routine that hides or destroys its own object, or stops itself, runs on to its next wait.
TEST_F(RoutineTest, RoutineThatEndsItsOwnObjectRunsToItsNextWait) {
  enum class Ending { Hide, Destroy, StopSelf };
  for (const Ending ending : {Ending::Hide, Ending::Destroy, Ending::StopSelf}) {
    Engine local;
    Host& host = *local.GetScene().CreateObject("h").AddComponent<Host>();
    const Ref<Host> ref(&host);
    int reached = 0;
    // Captured by reference and filled in when StartCoroutine returns. The routine's first wait
    // makes sure that this has happened before StopSelf reads it.
    RoutineId self = 0;
    auto routine = [&]() -> Routine {
      co_await NextFrame();
      switch (ending) {
        case Ending::Hide:
          host.GetGameObject().SetActive(false);
          break;
        case Ending::Destroy:
          local.GetScene().Destroy(host.GetGameObject());
          break;
        case Ending::StopSelf:
          host.StopCoroutine(self);
          break;
      }
      reached = 1;  // still running after ending itself
      co_await NextFrame();
      reached = 2;
    };
    self = host.StartCoroutine(routine());
    local.RunFrames(5);
    EXPECT_EQ(reached, 1) << static_cast<int>(ending);
    EXPECT_EQ(local.GetRoutines().AliveCount(), 0);
    // Hiding the object or stopping the routine leaves the host in place; destruction alone
    // empties the handle.
    EXPECT_EQ(static_cast<bool>(ref), ending != Ending::Destroy);
  }
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineWithALogLine) {
  LogCapture capture;
  auto throwing = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  bool other = false;
  MakeHost().StartCoroutine(throwing());
  // A bystander on another host, which must finish although its neighbour threw.
  MakeHost().StartCoroutine(SetAfter(Wait(0.1f), other));
  engine.RunSeconds(0.5);
  EXPECT_TRUE(other);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(engine.GetRoutines().AliveCount(), 0);
}

}  // namespace
}  // namespace engine
