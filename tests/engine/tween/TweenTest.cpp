// Tweens on the engine's loop: each kind at fractions of its duration, eases, loops, speed, clocks,
// callbacks that start and kill tweens, kills, and targets that go away.
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Durations below are given in seconds and checked in frames: a 1.0f tween is halfway after
// kSecond / 2 = 30 frames. The halves and quarters the tests ask for divide 60 evenly, so no
// integer division loses a frame.
constexpr int kSecond = 60;  // frames of the default headless step

class Marker : public Component {};

class TweenTest : public ::testing::Test {
 protected:
  Scene& scene() { return engine.GetScene(); }

  // Must stay above ship and transform. Members are built in declaration order, and ship's
  // initializer goes through scene(), which reads the engine.
  Engine engine;
  GameObject& ship = scene().CreateObject("ship");
  Transform& transform = ship.GetTransform();
};

TEST_F(TweenTest, EachKindTakesItsTargetThereOverItsDuration) {
  struct Case {
    const char* kind;
    std::function<TweenHandle(Transform&)> start;
    std::function<Vector3(const Transform&)> read;
    Vector3 half;
    Vector3 end;
  };
  // World and local move share a target but pass different midpoints. The child starts at local
  // (0,0,0), which is world (20,0,0) under the rig. The world move is therefore halfway at x = (20
  // + 4) / 2 = 12, while the local move is halfway at x = 2.
  const Case cases[] = {
      {"move (world)",
       [](Transform& t) {
         return Tween::Move(t, {4, 0, 2}, 1.0f);
       },
       [](const Transform& t) { return t.Position(); },
       {12, 0, 1},
       {4, 0, 2}},
      {"local move",
       [](Transform& t) {
         return Tween::LocalMove(t, {4, 0, 2}, 1.0f);
       },
       [](const Transform& t) { return t.LocalPosition(); },
       {2, 0, 1},
       {4, 0, 2}},
      {"scale",
       [](Transform& t) {
         return Tween::Scale(t, {3, 3, 3}, 1.0f);
       },
       [](const Transform& t) { return t.LocalScale(); },
       {2, 2, 2},
       {3, 3, 3}},
      {"rotate",
       [](Transform& t) {
         return Tween::Rotate(t, {0, 0, 90}, 1.0f);
       },
       [](const Transform& t) { return t.EulerAngles(); },
       {0, 0, 45},
       {0, 0, 90}},
      {"local rotate",
       [](Transform& t) {
         return Tween::LocalRotate(t, {0, 60, 0}, 1.0f);
       },
       [](const Transform& t) { return t.LocalEulerAngles(); },
       {0, 30, 0},
       {0, 60, 0}},
  };
  GameObject& rig = scene().CreateObject("rig");
  // The offset is what tells the two move kinds apart; with the rig at the origin both would read
  // the same.
  rig.GetTransform().SetPosition({20, 0, 0});
  for (const Case& c : cases) {
    GameObject& object = scene().CreateObject(c.kind, &rig);
    // The default ease would already be at 0.96875 halfway, so the midpoints hold only with a
    // linear one.
    c.start(object.GetTransform()).SetEase(Ease::Linear);
    engine.RunFrames(kSecond / 2);
    EXPECT_TRUE(NearlyEqual(c.read(object.GetTransform()), c.half, 1e-3f)) << c.kind;
    engine.RunFrames(kSecond / 2);
    EXPECT_TRUE(NearlyEqual(c.read(object.GetTransform()), c.end, 1e-3f)) << c.kind;
    // The tween must leave the active count in the same frame that writes its end value, not a
    // frame later.
    EXPECT_EQ(engine.GetTweens().ActiveCount(), 0) << c.kind;
  }
}

TEST_F(TweenTest, EaseShapesTheValueAndOutExpoIsTheDefault) {
  struct Case {
    std::optional<Ease> ease;
    float half;
  };
  // Values at t = 0.5. OutExpo gives 1 - 2^-5 = 0.96875 and OutSine gives sin(45°) = 0.7071.
  // InBack gives 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0877, below the start because that ease
  // first pulls back.
  const Case cases[] = {{std::nullopt, 0.96875f},     {Ease::Linear, 0.5f},        {Ease::OutExpo, 0.96875f},
                        {Ease::OutBounce, 0.765625f}, {Ease::InBack, -0.0876975f}, {Ease::OutSine, 0.7071068f}};
  for (const Case& c : cases) {
    // Starts outside what these eases reach, so a setter that is never called can't pass for a
    // result. The tween writes here by reference and has to finish before the iteration ends.
    float value = -1.0f;
    TweenHandle handle = Tween::Value(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
    if (c.ease) handle.SetEase(*c.ease);
    engine.RunFrames(kSecond / 2);
    EXPECT_NEAR(value, c.half, 1e-4f);
    engine.RunFrames(kSecond / 2);
    EXPECT_FLOAT_EQ(value, 1.0f);
  }
}

TEST_F(TweenTest, LoopsRestartOrPingPongAndCompleteAfterTheLastOne) {
  struct Case {
    LoopType type;
    int loops;
    float atOneAndAHalf;
    float atEnd;
  };
  // At 1.5 seconds both types read 0.5: Restart is halfway up its second run, PingPong halfway
  // back down. They part at the end, where an even number of ping-pong loops finishes on the start
  // value and an odd number on the target.
  const Case cases[] = {
      {LoopType::Restart, 3, 0.5f, 1.0f}, {LoopType::PingPong, 2, 0.5f, 0.0f}, {LoopType::PingPong, 3, 0.5f, 1.0f}};
  for (const Case& c : cases) {
    float value = -1.0f;
    int completions = 0;
    Tween::Value(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&completions] { ++completions; });
    engine.RunFrames(kSecond * 3 / 2);
    EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f) << c.loops;
    // Stops one frame short of the end. With 3 loops that is 180 - 90 - 1 = 89 more frames, 179 in
    // all, so the single step below has to be the one that completes.
    engine.RunFrames(kSecond * c.loops - kSecond * 3 / 2 - 1);
    EXPECT_EQ(completions, 0) << c.loops;
    engine.StepFrame();
    EXPECT_EQ(completions, 1) << c.loops;
    EXPECT_FLOAT_EQ(value, c.atEnd) << c.loops;
  }
}

TEST_F(TweenTest, PingPongPathGoesThereAndBackAtOneSpeedAlongItsSegments) {
  // From the start (0,0,0) along x for 3, then along z for 4: 7 units at 7 a second.
  Tween::Path(transform, {{3, 0, 0}, {3, 0, 4}}, 7.0f)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::PingPong);
  // Each entry is half a second, or 3.5 units, further on. The first 3 units use up the x segment
  // and leave 0.5 along z; the next 3.5 reach the end, and the way back mirrors this. The fifth
  // entry shows the third loop setting out again.
  const Vector3 expected[] = {{3, 0, 0.5f}, {3, 0, 4}, {3, 0, 0.5f}, {0, 0, 0}, {3, 0, 0.5f}};
  for (const Vector3& position : expected) {
    engine.RunFrames(kSecond / 2);
    EXPECT_TRUE(NearlyEqual(transform.Position(), position, 1e-3f))
        << transform.Position().x << ", " << transform.Position().z << " at frame " << Time::FrameCount();
  }
  // A loop count of -1 has no last loop, so the tween is still active after 2.5 loops.
  EXPECT_EQ(engine.GetTweens().ActiveCount(), 1);
}

TEST_F(TweenTest, PathFromItsFirstPointSkipsTheEmptyFirstSegment) {
  transform.SetPosition({1, 0, 1});
  // Not speed based, so 2.0f is the duration. The first point equals the start and its segment has
  // length 0; the whole time belongs to the 4 units along z, which puts the halfway point at z =
  // 3. Giving each segment an equal share of time would leave the object at z = 1.
  Tween::Path(transform, {{1, 0, 1}, {1, 0, 5}}, 2.0f).SetEase(Ease::Linear);
  engine.RunFrames(kSecond);
  EXPECT_TRUE(NearlyEqual(transform.Position(), {1, 0, 3}, 1e-3f));
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
  bool done = false;
  // With SetSpeedBased the last argument of Move is read as units per second: 6 units at 3 a
  // second take 2 seconds, so completion falls on frame 120 and not on 119.
  Tween::Move(transform, {6, 0, 0}, 3.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&done] { done = true; });
  engine.RunFrames(kSecond);
  EXPECT_TRUE(NearlyEqual(transform.Position(), {3, 0, 0}, 1e-3f));
  engine.RunFrames(kSecond - 1);
  EXPECT_FALSE(done);
  engine.StepFrame();
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheClockStandsStill) {
  GameObject& panel = scene().CreateObject("panel");
  Time::SetTimeScale(0.0f);
  // SetUpdate(true) puts this tween on real time. The twin below, left on game time, gets no
  // progress at scale 0 and must still have its start scale after 60 frames.
  Tween::Scale(panel.GetTransform(), {2, 2, 2}, 0.5f).SetUpdate(true);
  Tween::Scale(transform, {2, 2, 2}, 0.5f);
  engine.RunFrames(kSecond);
  EXPECT_EQ(panel.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(transform.LocalScale(), Vector3::One());
}

TEST_F(TweenTest, GameTimeTweensFollowTheClockSpeed) {
  Time::SetTimeScale(0.5f);
  Tween::Move(transform, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
  // 60 frames at half speed are 0.5 seconds of game time, half of the duration.
  engine.RunFrames(kSecond);
  EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, DelayedTweenTakesItsStartWhenTheDelayIsOver) {
  Tween::Move(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  engine.RunFrames(kSecond / 4);
  EXPECT_EQ(transform.Position(), Vector3::Zero());
  transform.SetPosition({4, 0, 0});  // moved by something else meanwhile
  // The first 15 frames use up the rest of the delay and the next 30 are half of the move.
  // Starting from x = 4 this gives 4 + (10 - 4) / 2 = 7; a start taken at creation would give 5.
  engine.RunFrames(kSecond / 4 + kSecond / 2);
  EXPECT_NEAR(transform.Position().x, 7.0f, 1e-3f);
}

TEST_F(TweenTest, CompletionCanStartTheNextTweenFromWhereThisOneEnded) {
  std::vector<Vector3> starts;
  Tween::Move(transform, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this, &starts] {
    starts.push_back(transform.Position());
    // Started inside the completion callback, so it takes its start from the end value the first
    // tween has already written.
    Tween::Move(transform, {2, 0, 2}, 0.5f).SetEase(Ease::Linear).OnComplete([this, &starts] {
      starts.push_back(transform.Position());
    });
  });
  engine.RunFrames(kSecond / 2);
  ASSERT_EQ(starts.size(), 1u);
  engine.RunFrames(kSecond / 4);
  // Only 15 frames after the first tween ended, the second is exactly halfway. Starting from a
  // callback costs no frame and gains none.
  EXPECT_TRUE(NearlyEqual(transform.Position(), {2, 0, 1}, 1e-3f));
  engine.RunFrames(kSecond / 4);
  // An ASSERT because the next line indexes starts[1], which doesn't exist if the second
  // completion never came.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(NearlyEqual(starts[1], {2, 0, 2}, 1e-3f));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileThePassRuns) {
  GameObject& other = scene().CreateObject("other");
  int otherCompletions = 0;
  int steps = 0;
  TweenHandle victim = Tween::Scale(other.GetTransform(), {2, 2, 2}, 1.0f).OnComplete([&] { ++otherCompletions; });
  Tween::Move(transform, {1, 0, 0}, 1.0f).OnUpdate([&] {
    // Keeps a second call from spawning another batch, while steps still counts it, so the check
    // for exactly 1 below would fail.
    if (steps++ > 0) return;
    // Enough new tweens to make the pool grow under the running callback.
    for (int i = 0; i < 200; ++i) Tween::Value(0.0f, 1.0f, 0.1f, [](float) {});
    // Aimed at a tween on another object, which Tween::Kill(transform) below would not reach. It
    // is ended long before its 1 second is up, so its OnComplete must stay silent.
    victim.Kill();
    Tween::Kill(transform);  // this very tween
  });
  engine.RunFrames(kSecond * 2);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(otherCompletions, 0);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(engine.GetTweens().ActiveCount(), 0);
}

// A tween that takes an ended one's slot runs where that one ran; a reserved pool hands out slots alike.
TEST_F(TweenTest, ThePassRunsTweensInSlotOrderWithOrWithoutAReservedPool) {
  for (const size_t reserved : {size_t{0}, size_t{64}}) {
    Engine fresh;
    fresh.GetTweens().Reserve(reserved);
    std::vector<int> ran;
    const auto start = [&](int id) {
      // The id is captured by value because each tween outlives the call that made it. At 10
      // seconds long, none of them ends by itself during the few frames here.
      return Tween::Value(0.0f, 1.0f, 10.0f, [&ran, id](float) { ran.push_back(id); });
    };
    std::vector<TweenHandle> handles;
    for (int id = 0; id < 4; ++id) handles.push_back(start(id));
    fresh.StepFrame();
    handles[1].Kill();
    fresh.StepFrame();
    // Takes the slot tween 1 left, between 0 and 2. If new tweens were simply appended, the order
    // would be 0, 2, 3, 4.
    start(4);
    fresh.StepFrame();
    // Drops what the earlier frames recorded, so the list holds exactly one pass.
    ran.clear();
    fresh.StepFrame();
    EXPECT_EQ(ran, (std::vector<int>{0, 4, 2, 3})) << "reserved " << reserved;
  }
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
  struct Case {
    bool complete;
    Vector3 position;
    int completions;
  };
  const Case cases[] = {{false, {0, 0, 0}, 0}, {true, {5, 0, 0}, 2}};
  for (const Case& c : cases) {
    // The completing case leaves the ship moved and scaled, so both are put back for whichever
    // case comes next.
    transform.SetPosition(Vector3::Zero());
    transform.SetLocalScale(Vector3::One());
    GameObject& bystander = scene().CreateObject("bystander");
    int completions = 0;
    Tween::Move(transform, {5, 0, 0}, 1.0f).OnComplete([&completions] { ++completions; });
    Tween::Scale(transform, {2, 2, 2}, 1.0f).OnComplete([&completions] { ++completions; });
    // Tied to the ship object rather than its transform, yet killing by the transform must count
    // it as the third tween. It has no OnComplete, which is why completing yields 2 calls and not
    // 3.
    Tween::Value(
        0.0f, 1.0f, 1.0f, [](float) {}, &ship);
    Tween::Move(bystander.GetTransform(), {1, 0, 0}, 1.0f);
    EXPECT_EQ(Tween::Kill(transform, c.complete), 3);
    // No frame has run, so a completing kill must write the end value itself before it returns.
    EXPECT_EQ(transform.Position(), c.position);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(engine.GetTweens().ActiveCount(), 1);
    Tween::KillAll();
    EXPECT_EQ(engine.GetTweens().ActiveCount(), 0);
  }
}

TEST_F(TweenTest, KillWithCompleteEndsAPingPongWhereItsLastLoopEnds) {
  // Two ping-pong loops finish back at the start. Completing from the middle of the first loop
  // must therefore land on x = 0, not on the target 4.
  Tween::Move(transform, {4, 0, 0}, 1.0f).SetLoops(2, LoopType::PingPong);
  engine.RunFrames(kSecond / 2);
  Tween::KillAll(true);
  EXPECT_EQ(transform.Position(), Vector3::Zero());
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensWithoutCallbacks) {
  GameObject& doomed = scene().CreateObject("doomed");
  Marker& marker = *doomed.AddComponent<Marker>();
  int calls = 0;
  Tween::Move(doomed.GetTransform(), {1, 0, 0}, 1.0f).OnUpdate([&calls] { ++calls; }).OnComplete([&calls] { ++calls; });
  // The target here is a component, so its tween has to end with the object that owns it.
  Tween::Value(
      0.0f, 1.0f, 1.0f, [&calls](float) { ++calls; }, &marker)
      .OnComplete([&calls] { ++calls; });
  scene().Destroy(doomed);
  engine.StepFrame();  // the object lives to the end of this frame
  // One call from the move's OnUpdate and one from the value's setter. Destroy is deferred, so
  // both tweens still get this one frame.
  EXPECT_EQ(calls, 2);
  // Runs past both durations: a tween that outlived its target would have added calls by then,
  // completions among them.
  engine.RunFrames(kSecond * 2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(engine.GetTweens().ActiveCount(), 0);
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveObjects) {
  bool done = false;
  Tween::Scale(transform, {0.3f, 0.3f, 0.3f}, 0.25f).OnComplete([&done] { done = true; });
  ship.SetActive(false);
  engine.RunSeconds(0.25);
  EXPECT_TRUE(done);
  EXPECT_TRUE(NearlyEqual(transform.LocalScale(), {0.3f, 0.3f, 0.3f}));
}

TEST_F(TweenTest, ShakeScaleWobblesWithinItsStrengthAndEndsWhereItBegan) {
  transform.SetLocalScale({2, 2, 2});
  Tween::ShakeScale(transform, 1.0f, {0.1f, 0.1f, 0.0f}, 10);
  float widest = 0.0f;
  for (int frame = 0; frame < kSecond; ++frame) {
    const Vector3 offset = transform.LocalScale() - Vector3{2, 2, 2};
    // The slack covers float rounding: an offset read back as the difference of two numbers near 2
    // can come out slightly above 0.1.
    EXPECT_LE(std::fabs(offset.x), 0.1f + 1e-6f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
    widest = std::max(widest, std::fabs(offset.x));
    engine.StepFrame();
  }
  // Without this lower bound a shake that never moved would pass the limits above.
  EXPECT_GT(widest, 0.05f);
  EXPECT_EQ(transform.LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, RotationTurnsTheShortWayUnlessToldToGoBeyond360) {
  struct Case {
    RotateMode mode;
    float to;
    float half;  // local z angle, as an inspector shows it
    float end;
  };
  // Fast goes from 0 to 270 by turning -90, so halfway it is at -45, shown as 315. Beyond 360 the
  // whole angle is travelled: 2250 is halfway at 1125 = 3 * 360 + 45, shown as 45, and ends at 6 *
  // 360 + 90, shown as 90.
  const Case cases[] = {{RotateMode::Fast, 270.0f, 315.0f, 270.0f},
                        {RotateMode::FastBeyond360, 270.0f, 135.0f, 270.0f},
                        {RotateMode::FastBeyond360, 2160.0f + 90.0f, 45.0f, 90.0f}};
  for (const Case& c : cases) {
    transform.SetLocalRotation(Quaternion::Identity());
    Tween::LocalRotate(transform, {0, 0, c.to}, 1.0f, c.mode).SetEase(Ease::Linear);
    engine.RunFrames(kSecond / 2);
    EXPECT_NEAR(transform.LocalEulerAngles().z, c.half, 0.05f) << c.to;
    engine.RunFrames(kSecond / 2);
    EXPECT_NEAR(transform.LocalEulerAngles().z, c.end, 0.05f) << c.to;
  }
}

TEST_F(TweenTest, PausedTweenHoldsAndHandlesOfEndedTweensDoNothing) {
  TweenHandle handle = Tween::Move(transform, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
  engine.RunFrames(kSecond / 4);
  handle.Pause();
  EXPECT_TRUE(handle.IsActive());
  EXPECT_FALSE(handle.IsPlaying());
  const Vector3 held = transform.Position();
  engine.RunFrames(kSecond);
  EXPECT_EQ(transform.Position(), held);
  handle.Play();
  // 15 frames ran before the pause and these 15 finish the half second, so the paused second must
  // not have counted.
  engine.RunFrames(kSecond / 4);
  EXPECT_FALSE(handle.IsActive());
  // The ended tween's pool entry is reused; the old handle must not reach the new tween.
  TweenHandle next = Tween::Move(transform, {0, 0, 0}, 1.0f);
  // Chained on purpose: SetDelay on an ended tween must still return a handle that Kill can be
  // called on, with neither call touching the new tween.
  handle.SetDelay(5.0f).Kill();
  EXPECT_TRUE(next.IsPlaying());
}

TEST_F(TweenTest, BadSettingsAreLoggedAndEndSafely) {
  LogCapture capture;
  float value = 0.0f;
  Tween::Value(0.0f, 1.0f, -2.0f, [&value](float v) { value = v; });
  EXPECT_TRUE(capture.Contains("duration -2"));
  EXPECT_FALSE(Tween::Value(0.0f, 1.0f, 1.0f, nullptr).IsActive());
  EXPECT_TRUE(capture.Contains("without a setter"));
  // The 0 only becomes a speed once SetSpeedBased is called, after Move has returned, so the test
  // looks for the message after a frame. The tween still has to end on its target instead of
  // dividing the distance by zero.
  Tween::Move(transform, {1, 0, 0}, 0.0f).SetSpeedBased();
  Tween::Path(transform, {}, 1.0f);
  EXPECT_TRUE(capture.Contains("has no points"));
  engine.StepFrame();
  EXPECT_TRUE(capture.Contains("no speed"));
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(transform.Position(), (Vector3{1, 0, 0}));
}

}  // namespace
}  // namespace engine
