// A pattern bullet's flight: planes and headings, homing, pauses, waving, acceleration, the
// self-destroy distance, automatic release and visibility.
#include "tests/player/BulletWorld.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Visibility.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"

#include <numbers>

namespace game::bullet_test {
namespace {

// Fires bullets from the pool, steps the engine by frames or seconds and compares position,
// heading and visibility with values worked out by hand. A simulated second is sixty frames, and
// most tolerances are given as a number of these frames. Cases that share a test release their
// bullet, or let it end by itself, before the next one fires. The fixture adds an effect template
// and the managers that a self-destroying bullet needs to show its effect.
constexpr float kFrame = 1.0f / 60.0f;

class PatternBulletFlight : public BulletWorld {
 public:
  PatternBulletFlight() {
    engine::Resources::RegisterTemplate("Effect/boom", [](engine::GameObject& root) {
      root.AddComponent<engine::ParticleSystem>()->SetDuration(1.0f);
    });
  }

  // The "boom" effects shown so far.
  std::vector<engine::GameObject*> Booms() const {
    // Looks only at the direct children of the effect manager's object and skips inactive ones, so
    // an effect that has been hidden no longer counts.
    std::vector<engine::GameObject*> shown;
    const engine::Transform& root = effects.GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i) {
      engine::GameObject& child = root.GetChild(i)->GetGameObject();
      if (child.Name() == "boom" && child.ActiveSelf()) shown.push_back(&child);
    }
    return shown;
  }

  // Member initialisers run after the base class is built, so the engine and its scene already
  // exist here.
  EffectManager& effects = *engine.GetScene().CreateObject("Effects").AddComponent<EffectManager>();
  // An effect's name also names its sound.
  AudioManager& audio = *engine.GetScene().CreateObject("Audio").AddComponent<AudioManager>();
};

TEST_F(PatternBulletFlight, MovesAlongItsHeadingInItsPlaneTurnedToMatch) {
  struct Case {
    AXIS axis;
    float angle;
    engine::Vector3 after1s;
  };
  // Heading 0 is +z in one plane and +y in the other, and 90 is -x in both. At speed 1 the
  // position after one second is also the unit vector of the heading.
  const Case cases[] = {
      {AXIS::X_AND_Z, 0.0f, {0, 0, 1}},    {AXIS::X_AND_Z, 90.0f, {-1, 0, 0}}, {AXIS::X_AND_Z, -90.0f, {1, 0, 0}},
      {AXIS::X_AND_Z, 180.0f, {0, 0, -1}}, {AXIS::X_AND_Y, 0.0f, {0, 1, 0}},   {AXIS::X_AND_Y, 90.0f, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    PatternBullet& bullet = Fire({.speed = 1.0f, .angle = c.angle, .axisMove = c.axis});
    RunFrames(60);
    const engine::Transform& t = bullet.GetTransform();
    EXPECT_TRUE(engine::NearlyEqual(t.Position(), c.after1s, 1e-3f)) << static_cast<int>(c.axis) << " " << c.angle;
    // The local axis that points forward depends on the plane. Rotated, it must give the direction
    // of flight, which is why after1s serves for the rotation as well as for the position.
    const engine::Vector3 along = c.axis == AXIS::X_AND_Z ? engine::Vector3{0, 0, 1} : engine::Vector3{0, 1, 0};
    EXPECT_TRUE(engine::NearlyEqual(t.Rotation() * along, c.after1s, 1e-3f)) << c.angle;
    bullet.Release();
  }
}

TEST_F(PatternBulletFlight, DestroyDistanceBulletStopsAfterTwoSecondsWaitsHalfASecondAndLeavesWithItsEffect) {
  // A distance of 4 at speed 2 takes 2 s, then the bullet waits 0.5 s, so it should leave at about
  // 2.5 s.
  PatternBullet& bullet =
      Fire({.speed = 2.0f, .angle = 0.0f, .selfDestroy = {4.0f, 0.5f, "boom"}, .axisMove = AXIS::X_AND_Z});
  float lastMove = 0.0f;
  float releasedAt = 0.0f;
  engine::Vector3 stoppedAt;
  // 240 frames are 4 s, well past the expected end. A bullet that never leaves keeps releasedAt at
  // 0 and fails the wait check below.
  for (int frame = 1; frame <= 240; ++frame) {
    const engine::Vector3 before = bullet.GetTransform().Position();
    engine.StepFrame();
    // Has to come before the position is compared: a released bullet is moved to the origin, and
    // that jump would be recorded as its last move.
    if (!bullet.InFlight()) {
      releasedAt = static_cast<float>(frame) * kFrame;
      break;
    }
    if (!(bullet.GetTransform().Position() == before)) {
      lastMove = static_cast<float>(frame) * kFrame;
      stoppedAt = bullet.GetTransform().Position();
    }
  }
  EXPECT_NEAR(lastMove, 2.0f, 1.5f * kFrame);
  // Allows two frames of flight: 2 × 1/60 × 2 is about 0.07 units.
  EXPECT_NEAR(stoppedAt.z, 4.0f, 2.0f * kFrame * 2.0f);
  EXPECT_NEAR(releasedAt - lastMove, 0.5f, 1.5f * kFrame);

  const std::vector<engine::GameObject*> booms = Booms();
  ASSERT_EQ(booms.size(), 1u);
  EXPECT_TRUE(engine::NearlyEqual(booms[0]->GetTransform().Position(), stoppedAt));
  // Back in its pool, hidden at the origin.
  EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
  EXPECT_EQ(bullet.GetTransform().Position(), engine::Vector3::Zero());
  EXPECT_EQ(pool.PoolList(kBullet)->size(), 1u);
}

TEST_F(PatternBulletFlight, SelfDestroyShowsItsEffectOnlyWhenTheBulletIsVisible) {
  struct Case {
    engine::Vector2 visibleMin;
    engine::Vector2 visibleMax;
    size_t effects;
  };
  // The bullet ends at z = 1. The second rectangle reaches only to 0.5, and its y limit applies to
  // z in this plane, so the bullet is out of sight and shows nothing.
  const Case cases[] = {{{-5, -5}, {5, 5}, 1}, {{-5, -5}, {5, 0.5f}, 0}};
  for (const Case& c : cases) {
    engine::Visibility::SetVisibleRect(c.visibleMin, c.visibleMax);
    PatternBullet& bullet =
        Fire({.speed = 2.0f, .angle = 0.0f, .selfDestroy = {1.0f, 0.0f, "boom"}, .axisMove = AXIS::X_AND_Z});
    // Distance 1 at speed 2 is covered in 0.5 s and there is no wait, so one second is enough.
    RunSeconds(1.0);
    EXPECT_FALSE(bullet.InFlight());
    EXPECT_EQ(Booms().size(), c.effects) << c.visibleMax.y;
    // Hidden by hand so that the next case counts only its own effects.
    for (engine::GameObject* boom : Booms()) boom->SetActive(false);
  }
}

TEST_F(PatternBulletFlight, VisibilityFollowsTheVisibleRectangle) {
  engine::Visibility::SetVisibleRect({-5, -5}, {5, 5});
  PatternBullet& bullet = Fire({.speed = 10.0f, .angle = 0.0f, .axisMove = AXIS::X_AND_Z});
  EXPECT_TRUE(bullet._visible());
  // At speed 10 the bullet is at z = 4 after this run, inside the limit of 5, and at z = 7 after
  // the next, outside it.
  RunSeconds(0.4);
  EXPECT_TRUE(bullet._visible());
  RunSeconds(0.3);
  EXPECT_FALSE(bullet._visible());
  // Shown again, it counts as visible from the start.
  bullet.Release();
  // Placed far outside the rectangle and checked before a frame has run, so the flag must have
  // been set when the bullet was shown and not left over from its last flight.
  PatternBullet& again = Fire({.speed = 0.0f, .axisMove = AXIS::X_AND_Z}, {100, 0, 100});
  EXPECT_EQ(&again, &bullet);
  EXPECT_TRUE(again._visible());
}

TEST_F(PatternBulletFlight, HomingTurnsTowardsItsTargetByAtMostItsRateTheShorterWay) {
  struct Case {
    float targetAngle;
    float headingAfter10Frames;
  };
  // 90 degrees a second over ten frames: 15 degrees at most.
  const Case cases[] = {{30.0f, 15.0f}, {-30.0f, -15.0f}, {179.0f, 15.0f}, {-179.0f, -15.0f}, {5.0f, 5.0f}};
  engine::GameObject& target = engine.GetScene().CreateObject("target");
  for (const Case& c : cases) {
    // The target is 1000 units away, so the bullet's own movement of about 0.17 units hardly
    // changes the bearing.
    target.GetTransform().SetPosition(PatternBullet::Direction(AXIS::X_AND_Z, c.targetAngle) * 1000.0f);
    PatternBullet& bullet =
        Fire({.speed = 1.0f, .angle = 0.0f, .homing = {true, &target, 90.0f, 0.0f, 0.0f}, .axisMove = AXIS::X_AND_Z});
    RunFrames(10);
    // A target at 179 pulls to the left and one at -179 to the right, although they lie only two
    // degrees apart. The one at 5 is reached early, and the heading then stays on it and does not
    // overshoot.
    EXPECT_NEAR(AngleBetween(HeadingOf(bullet), c.headingAfter10Frames), 0.0f, 0.01f) << c.targetAngle;
    bullet.Release();
  }
}

TEST_F(PatternBulletFlight, HomingWaitsForItsDelayStopsAfterItsDurationAndIgnoresAnInactiveTarget) {
  struct Case {
    float beginDelay;
    float duration;
    bool targetActive;
    float headingAfter1s;
  };
  // Target straight to the left (90); 30 degrees a second.
  const Case cases[] = {
      {0.0f, 0.0f, true, 30.0f},
      {0.5f, 0.0f, true, 15.0f},
      {0.0f, 0.5f, true, 15.0f},
      {0.0f, 0.0f, false, 0.0f},
  };
  engine::GameObject& target = engine.GetScene().CreateObject("target");
  target.GetTransform().SetPosition({-1000, 0, 0});
  for (const Case& c : cases) {
    // The inactive target is still handed to the bullet, so its active state is what has to stop
    // the turning, not a missing pointer.
    target.SetActive(c.targetActive);
    // The tiny speed keeps the bullet near the origin, so the bearing stays at 90. A duration of 0
    // sets no limit: the first case turns for the whole second, while the delay and the 0.5 s
    // duration each leave half of it, 30 × 0.5 = 15.
    PatternBullet& bullet =
        Fire({.speed = 0.001f, .homing = {true, &target, 30.0f, c.beginDelay, c.duration}, .axisMove = AXIS::X_AND_Z});
    RunFrames(60);
    // One frame of turning is 0.5 degrees, so the margin forgives a start or stop that falls one
    // frame off.
    EXPECT_NEAR(AngleBetween(HeadingOf(bullet), c.headingAfter1s), 0.0f, 0.6f)
        << c.beginDelay << " " << c.duration << " " << c.targetActive;
    bullet.Release();
  }
}

TEST_F(PatternBulletFlight, HoldsStillInsideAValidPauseWindowOnly) {
  struct Case {
    float pause;
    float resume;
    float distanceAfter1500ms;
  };
  // A window from 0.5 to 1.0 costs half a second of the 1.5 s flight. A resume before the pause,
  // or a negative pause, makes the window invalid and the bullet flies on, but a pause at exactly
  // 0 is valid: 1.5 - 0.25 = 1.25.
  const Case cases[] = {{0.5f, 1.0f, 1.0f}, {1.0f, 0.5f, 1.5f}, {-0.5f, 1.0f, 1.5f}, {0.0f, 0.25f, 1.25f}};
  for (const Case& c : cases) {
    PatternBullet& bullet = Fire({.speed = 1.0f,
                                  .pauseAndResume = true,
                                  .pauseTime = c.pause,
                                  .resumeTime = c.resume,
                                  .axisMove = AXIS::X_AND_Z});
    RunSeconds(1.5);
    EXPECT_NEAR(bullet.GetTransform().Position().z, c.distanceAfter1500ms, 2.0f * kFrame) << c.pause << "-" << c.resume;
    bullet.Release();
  }
}

TEST_F(PatternBulletFlight, APausedShotTimerHoldsEveryBulletAndResumingGoesOn) {
  PatternBullet& waving = Fire({.speed = 1.0f, .wave = {true, 10.0f, 40.0f}, .axisMove = AXIS::X_AND_Z}, {5, 0, 0});
  PatternBullet& straight = Fire({.speed = 1.0f, .axisMove = AXIS::X_AND_Z});
  RunSeconds(0.5);
  const engine::Vector3 held = straight.GetTransform().Position();
  const float heldHeading = HeadingOf(waving);
  // The pause must also stop the frame count of the wave. If it went on, the heading of the waving
  // bullet would change while its position stood still.
  timer.Pause();
  RunSeconds(1.0);
  EXPECT_EQ(straight.GetTransform().Position(), held);
  EXPECT_FLOAT_EQ(HeadingOf(waving), heldHeading);
  timer.Resume();
  RunSeconds(0.5);
  // Two half seconds of flight make one unit; the second spent paused adds nothing.
  EXPECT_NEAR(straight.GetTransform().Position().z, 1.0f, 2.0f * kFrame);
}

TEST_F(PatternBulletFlight, WavingSwingsTheHeadingAroundItsWay) {
  // Heading = way + range / 2 × sin(speed × frames / 100), the frame count starting at 0.
  PatternBullet& bullet =
      Fire({.speed = 1.0f, .angle = 30.0f, .wave = {true, 10.0f, 40.0f}, .axisMove = AXIS::X_AND_Z});
  // Over 40 frames the phase reaches 3.9, past half a turn of the sine, so the heading is checked
  // on both sides of its way.
  for (int frame = 1; frame <= 40; ++frame) {
    engine.StepFrame();
    // Frame 1 uses count 0 and flies at exactly 30. At frame 11 the phase is 1.0, which gives 30 +
    // 20 × 0.84, about 46.8.
    const float expected = 30.0f + 20.0f * std::sin(10.0f * static_cast<float>(frame - 1) / 100.0f);
    ASSERT_NEAR(AngleBetween(HeadingOf(bullet), expected), 0.0f, 0.01f) << "frame " << frame;
  }
}

TEST_F(PatternBulletFlight, AccelerationsChangeSpeedAndTurnOverTime) {
  PatternBullet& bullet = Fire({.speed = 1.0f, .accelSpeed = 2.0f, .accelTurn = 45.0f, .axisMove = AXIS::X_AND_Z});
  RunSeconds(1.0);
  // Speed grows by 2 per second from 1 to 3, and the heading turns by 45 degrees in the same
  // second.
  EXPECT_NEAR(bullet.Motion()->m_speed, 3.0f, 1e-3f);
  EXPECT_NEAR(AngleBetween(HeadingOf(bullet), 45.0f), 0.0f, 0.01f);
  // Moved 1 + 2 × 1² / 2 = 2 along its path.
  EXPECT_NEAR(bullet.Motion()->m_recordMoveDistance, 2.0f, 0.05f);
}

TEST_F(PatternBulletFlight, ABulletAlreadyShootingKeepsItsFirstShot) {
  PatternBullet& bullet = Fire({.speed = 1.0f, .angle = 0.0f, .axisMove = AXIS::X_AND_Z});
  // This shot differs in both speed and angle, so if either leaked into the running flight one of
  // the checks below would fail.
  bullet.Shot({.speed = 5.0f, .angle = 90.0f, .axisMove = AXIS::X_AND_Z});
  EXPECT_FLOAT_EQ(bullet.Motion()->m_speed, 1.0f);
  EXPECT_FLOAT_EQ(HeadingOf(bullet), 0.0f);
}

TEST_F(PatternBulletFlight, AutomaticReleaseBelongsToOneFlight) {
  PatternBullet& bullet = Fire({.speed = 1.0f, .axisMove = AXIS::X_AND_Z});
  bullet.StartAutoRelease(1.0f);
  RunSeconds(0.6);
  bullet.Release();
  PatternBullet& again = Fire({.speed = 1.0f, .axisMove = AXIS::X_AND_Z});
  ASSERT_EQ(&again, &bullet);
  // The clock stands at 0.6 s here, so this count ends at 1.6 s. The checks fall at 1.2 s, still
  // flying, and at 1.7 s, gone.
  again.StartAutoRelease(1.0f);
  // The first flight's count would have ended at 1.0 s.
  RunSeconds(0.6);
  EXPECT_TRUE(again.InFlight());
  RunSeconds(0.5);
  EXPECT_FALSE(again.InFlight());
}

// Remembers where its bullet was when it was hidden.
class HideWitness : public engine::Component {
 public:
  void OnDisable() override { seenAt = GetTransform().Position(); }
  engine::Vector3 seenAt;
};

TEST_F(PatternBulletFlight, OnHideHandlersSeeTheBulletWhereItWasBeforeItGoesBackToTheOrigin) {
  engine::Resources::RegisterTemplate("Bullet/Witnessed", [](engine::GameObject& root) {
    root.AddComponent<PatternBullet>();
    root.AddComponent<HideWitness>();
  });
  // Taken straight from the pool because Fire uses only the common template. The start away from
  // the origin keeps the last position distinct from the reset one.
  PatternBullet& bullet = *pool.GetBullet("Bullet/Witnessed", {3, 0, 4}, engine::Quaternion::Identity());
  bullet.Shot({.speed = 1.0f, .axisMove = AXIS::X_AND_Z});
  RunSeconds(0.5);
  const engine::Vector3 where = bullet.GetTransform().Position();
  // Releasing has to hide the bullet first and reset its position afterwards; in the other order
  // the witness would see the origin.
  pool.ReleaseBullet(&bullet);
  EXPECT_TRUE(engine::NearlyEqual(bullet.GetComponent<HideWitness>()->seenAt, where));
  EXPECT_EQ(bullet.GetTransform().Position(), engine::Vector3::Zero());
  EXPECT_FALSE(bullet.shooting());
}

TEST_F(PatternBulletFlight, HidingABulletAnyOtherWayTakesItOutOfTheUpdater) {
  PatternBullet& bullet = Fire({.speed = 1.0f, .axisMove = AXIS::X_AND_Z});
  PatternBullet& other = Fire({.speed = 1.0f, .axisMove = AXIS::X_AND_Z});
  ASSERT_EQ(updater.BulletCount(), 2);
  // Bypasses the pool. The count has to drop within this call, because an updater that kept the
  // bullet would go on moving a hidden one.
  bullet.GetGameObject().SetActive(false);
  EXPECT_EQ(updater.BulletCount(), 1);
  engine.GetScene().Destroy(other.GetGameObject());
  // A destroyed object gets two frames to go, unlike the deactivated one above, which is checked
  // at once.
  RunFrames(2);
  EXPECT_EQ(updater.BulletCount(), 0);
}

}  // namespace
}  // namespace game::bullet_test
