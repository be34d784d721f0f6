// The shots: their warnings, N-way lines with their delays, bullet size and source direction, the
// homing shots' targets, the ring and the ring with a gap, and the stream, spiral and waving fan.
#include "tests/player/BulletWorld.h"

#include "engine/Log.h"
#include "game/player/CircleShot.h"
#include "game/player/HoleCircleShot.h"
#include "game/player/HomingShot.h"
#include "game/player/LinearShot.h"
#include "game/player/NwayHomingShot.h"
#include "game/player/NwayShot.h"
#include "game/player/SineWaveFanShot.h"
#include "game/player/SpiralShot.h"

#include <algorithm>
#include <functional>
#include <set>

namespace game::bullet_test {
namespace {

// Each MakeShot gives a shot to set up, and the checks read the resulting bullets through
// InFlight, Headings and the updater's count. These cover every bullet still flying, so a test
// that fires several shots either releases the earlier bullets or counts them in.
class ShotsTest : public BulletWorld {
 public:
  // The headings of the bullets in flight, rounded to whole degrees, sorted.
  std::vector<int> Headings() const {
    std::vector<int> headings;
    // Rounding can turn 359.6 into 360, which the remainder brings back to 0. The remainder keeps
    // the sign, so a negative heading would stay negative.
    for (const PatternBullet* bullet : InFlight())
      headings.push_back(static_cast<int>(std::lround(HeadingOf(*bullet))) % 360);
    // Sorting makes the result independent of the order in which the bullets are listed.
    std::sort(headings.begin(), headings.end());
    return headings;
  }
};

TEST_F(ShotsTest, ShotsWithoutBulletsSpeedOrWaysWarnAndFireNothing) {
  constexpr const char* kNumSpeed = "Cannot shot because BulletNum or BulletSpeed is not set.";
  constexpr const char* kNumSpeedWays = "Cannot shot because BulletNum or BulletSpeed or WayNum is not set.";
  struct Case {
    const char* name;
    // Builds the shot in the fixture's world and returns it as its base type, so that one loop can
    // fire every kind.
    std::function<BaseShot&(ShotsTest&)> make;
    const char* warning;
  };
  // Each case spoils a single field and leaves the others at their defaults, so the warning can
  // only be due to that field. The values -1 and -2 show that negative numbers are refused like
  // zero.
  const Case cases[] = {
      {"n-way without bullets",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<NwayShot>();
         s.m_bulletNum = 0;
         return s;
       },
       kNumSpeedWays},
      {"homing n-way without ways",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<NwayHomingShot>();
         s.m_wayNum = 0;
         return s;
       },
       kNumSpeedWays},
      {"homing n-way without speed",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<NwayHomingShot>();
         s.m_bulletSpeed = 0.0f;
         return s;
       },
       kNumSpeedWays},
      {"waving fan without ways",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<SineWaveFanShot>();
         s.m_wayNum = 0;
         return s;
       },
       kNumSpeedWays},
      {"homing without bullets",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<HomingShot>();
         s.m_bulletNum = -1;
         return s;
       },
       kNumSpeed},
      {"ring with a gap without speed",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<HoleCircleShot>();
         s.m_bulletSpeed = -2.0f;
         return s;
       },
       kNumSpeed},
      {"ring without bullets",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<CircleShot>();
         s.m_bulletNum = 0;
         return s;
       },
       kNumSpeed},
      {"stream without speed",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<LinearShot>();
         s.m_bulletSpeed = 0.0f;
         return s;
       },
       kNumSpeed},
      {"spiral without bullets",
       [](ShotsTest& t) -> BaseShot& {
         auto& s = t.MakeShot<SpiralShot>();
         s.m_bulletNum = 0;
         return s;
       },
       kNumSpeed},
  };
  for (const Case& c : cases) {
    BaseShot& shot = c.make(*this);
    engine::LogCapture capture;
    shot.Shot();
    EXPECT_TRUE(capture.Contains(c.warning)) << c.name;
    // The flag has to stay off after a refusal, because a shot that counts as shooting ignores
    // further calls.
    EXPECT_FALSE(shot.m_shooting) << c.name;
    EXPECT_EQ(updater.BulletCount(), 0) << c.name;
  }
}

TEST_F(ShotsTest, HoleCircleSkipsTheAnglesWithinHalfTheHoleMeasuredRoundTheCircle) {
  struct Case {
    float center;
    float size;
    std::set<int> skipped;
  };
  // Angles up to and including half the hole from its centre are left out. Centre 90 with size 60
  // skips 60 to 120, and centre 0 wraps round to skip 330, 0 and 30. Centres -270 and 390 act as
  // 90 and 30. Size 0 still skips a bullet exactly on the centre, while 45 with size 20 spans 35
  // to 55 and meets none.
  const Case cases[] = {
      {90.0f, 60.0f, {60, 90, 120}}, {0.0f, 60.0f, {330, 0, 30}}, {-270.0f, 60.0f, {60, 90, 120}},
      {390.0f, 60.0f, {0, 30, 60}},  {90.0f, 0.0f, {90}},         {45.0f, 20.0f, {}},
  };
  for (const Case& c : cases) {
    HoleCircleShot& shot = MakeShot<HoleCircleShot>();
    // Twelve bullets stand 30 degrees apart, the same step as the loop that builds the expected
    // headings.
    shot.m_bulletNum = 12;
    shot.m_holeCenterAngle = c.center;
    shot.m_holeSize = c.size;
    int finished = 0;
    shot.m_shotFinishedCallbackEvents.AddListener([&finished] { ++finished; });
    shot.Shot();
    std::vector<int> expected;
    for (int angle = 0; angle < 360; angle += 30) {
      if (!c.skipped.contains(angle)) expected.push_back(angle);
    }
    EXPECT_EQ(Headings(), expected) << c.center << " / " << c.size;
    // The whole ring is fired within the call, so the end is reported before any frame runs.
    EXPECT_EQ(finished, 1);
    // Without this the next case would also find these bullets in Headings.
    for (PatternBullet* bullet : InFlight()) bullet->Release();
  }
}

TEST_F(ShotsTest, NwayLinesFireTogetherWithTheLineDelayBetweenThem) {
  NwayShot& shot = MakeShot<NwayShot>();
  // Six bullets in three ways make two lines. The first leaves at once and the second after 0.5 s.
  shot.m_bulletNum = 6;
  shot.m_wayNum = 3;
  shot.m_centerAngle = 180.0f;
  shot.m_betweenAngle = 10.0f;
  shot.m_nextLineDelay = 0.5f;
  int fired = 0;
  int finished = 0;
  shot.m_shotFiredCallbackEvents.AddListener([&fired] { ++fired; });
  shot.m_shotFinishedCallbackEvents.AddListener([&finished] { ++finished; });

  shot.Shot();
  // The ways spread evenly about the centre angle: 180 - 10, 180 and 180 + 10.
  EXPECT_EQ(Headings(), (std::vector<int>{170, 180, 190}));
  // The event is raised once per line and not once per bullet, so the two lines give 2 in the end.
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(shot.m_shooting);
  shot.Shot();  // already shooting: nothing
  EXPECT_EQ(updater.BulletCount(), 3);

  RunSeconds(0.45);
  EXPECT_EQ(updater.BulletCount(), 3);
  RunSeconds(0.1);
  EXPECT_EQ(updater.BulletCount(), 6);
  EXPECT_EQ(fired, 2);
  // The end is reported with the last line, with no further delay after it.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(shot.m_shooting);
}

TEST_F(ShotsTest, HidingAShotStopsItAndAShotAskedWhileHiddenDoesNotStayShooting) {
  NwayShot& shot = MakeShot<NwayShot>();
  shot.m_bulletNum = 6;
  shot.m_wayNum = 3;
  shot.m_nextLineDelay = 0.5f;
  shot.Shot();
  shot.GetGameObject().SetActive(false);
  EXPECT_FALSE(shot.m_shooting);
  // A hidden shot cannot run its later lines. If this call left m_shooting on, the shot would take
  // itself for busy and ignore the call made after it is shown again.
  shot.Shot();
  EXPECT_FALSE(shot.m_shooting);
  RunSeconds(1.0);
  // Only the first line of the first call is in flight. The second line was dropped with the
  // hiding, and the call made while hidden added nothing.
  EXPECT_EQ(updater.BulletCount(), 3);

  shot.GetGameObject().SetActive(true);
  shot.Shot();
  // The new call fires its first line at once: 3 + 3 = 6.
  EXPECT_EQ(updater.BulletCount(), 6);
}

TEST_F(ShotsTest, NwayBulletsTakeTheShotsSizeAndTheSourcesDirection) {
  struct Case {
    engine::Vector3 size;
    engine::Vector3 scale;
  };
  // A size of zero means that none was set, so the bullet keeps a scale of 1 and does not vanish.
  const Case cases[] = {{{0, 0, 0}, {1, 1, 1}}, {{0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}}};
  engine::GameObject& source = engine.GetScene().CreateObject("weapon");
  source.GetTransform().SetLocalEulerAngles({0, 30, 0});
  for (const Case& c : cases) {
    NwayShot& shot = MakeShot<NwayShot>();
    shot.m_bulletNum = 1;
    shot.m_wayNum = 1;
    shot.bulletSize = c.size;
    shot.sourceTarget = &source;
    shot.Shot();
    ASSERT_EQ(InFlight().size(), 1u);
    EXPECT_EQ(InFlight()[0]->GetTransform().LocalScale(), c.scale);
    // Headings count the other way round from the y Euler angle, so a source turned by 30 gives
    // -30. AngleBetween is used because -30 and 330 are the same direction.
    EXPECT_NEAR(AngleBetween(HeadingOf(*InFlight()[0]), -30.0f), 0.0f, 1e-3f);
    InFlight()[0]->Release();
  }
}

TEST_F(ShotsTest, AnUnlockedNwayShotFollowsItsSourceLineByLine) {
  engine::GameObject& source = engine.GetScene().CreateObject("weapon");
  NwayShot& shot = MakeShot<NwayShot>();
  shot.m_bulletNum = 2;
  shot.m_wayNum = 1;
  shot.m_nextLineDelay = 0.2f;
  shot.sourceTarget = &source;
  shot.LockDirection = false;
  shot.Shot();
  // The turn has to come between the two lines: after Shot, which fires the first at once, and
  // before the second at 0.2 s. The first bullet keeps heading 0 and the second takes -90, which
  // is 270.
  source.GetTransform().SetLocalEulerAngles({0, 90, 0});
  RunSeconds(0.25);
  EXPECT_EQ(Headings(), (std::vector<int>{0, 270}));
}

TEST_F(ShotsTest, NwayHomingBulletsHomeOnTheTargetInTheirControllersPlane) {
  engine::GameObject& target = engine.GetScene().CreateObject("target");
  NwayHomingShot& shot = MakeShot<NwayHomingShot>(AXIS::X_AND_Z);
  shot.m_bulletNum = 3;
  shot.m_wayNum = 3;
  // The three values differ from each other, so a bullet that received them in the wrong fields
  // would fail the checks.
  shot.m_homingAngleSpeed = 45.0f;
  shot.m_homingBeginDelayTime = 0.25f;
  shot.m_homingDurationTime = 2.0f;
  shot.m_targetTransform = &target;
  shot.Shot();
  ASSERT_EQ(InFlight().size(), 3u);
  for (const PatternBullet* bullet : InFlight()) {
    const BulletMotion& motion = *bullet->Motion();
    EXPECT_TRUE(motion.m_homing);
    EXPECT_EQ(motion.m_homingTarget.Get(), &target);
    EXPECT_FLOAT_EQ(motion.m_homingAngleSpeed, 45.0f);
    EXPECT_FLOAT_EQ(motion.m_homingBeginDelayTime, 0.25f);
    EXPECT_FLOAT_EQ(motion.m_homingDurationTime, 2.0f);
    EXPECT_EQ(motion.m_axisMove, AXIS::X_AND_Z);
  }
  // A shot no controller has fired moves its bullets on the x–y plane.
  shot.m_shotCtrl = nullptr;
  shot.m_bulletNum = 1;
  shot.m_wayNum = 1;
  shot.Shot();
  const auto flying = InFlight();
  // The three earlier bullets are still flying on the x–z plane, so the new one is found by
  // counting the bullets on the x–y plane.
  EXPECT_EQ(std::count_if(flying.begin(), flying.end(),
                          [](const PatternBullet* b) { return b->Motion()->m_axisMove == AXIS::X_AND_Y; }),
            1);
}

TEST_F(ShotsTest, HomingShotAimsAtALiveTargetElseFliesAlongItsHeadingWithHomingOff) {
  struct Case {
    const char* name;
    bool hasTarget;
    bool targetActive;
    int heading;
    bool homing;
  };
  const Case cases[] = {{"live target", true, true, 120, true},
                        {"hidden target", true, false, 40, false},
                        {"no target", false, false, 40, false}};
  for (const Case& c : cases) {
    engine::GameObject& target = engine.GetScene().CreateObject("target");
    // The target lies ten units from the origin along heading 120, so a shot that aims from the
    // origin must show just that angle.
    target.GetTransform().SetPosition(PatternBullet::Direction(AXIS::X_AND_Z, 120.0f) * 10.0f);
    target.SetActive(c.targetActive);
    HomingShot& shot = MakeShot<HomingShot>(AXIS::X_AND_Z);
    // A y angle of -40 is heading 40, which differs from the target's 120. The result therefore
    // shows whether the shot aimed or kept its own direction.
    shot.GetTransform().SetEulerAngles({0, -40, 0});
    shot.m_bulletNum = 1;
    // With the search by tag off, the target can only be the one set below, and the last case
    // really has none.
    shot.m_setTargetFromTag = false;
    if (c.hasTarget) shot.m_targetTransform = &target;
    shot.Shot();
    ASSERT_EQ(InFlight().size(), 1u) << c.name;
    EXPECT_EQ(Headings(), std::vector<int>{c.heading}) << c.name;
    EXPECT_EQ(InFlight()[0]->Motion()->m_homing, c.homing) << c.name;
    InFlight()[0]->Release();
  }
}

TEST_F(ShotsTest, StreamsFireOneBulletAtATime) {
  HomingShot& homing = MakeShot<HomingShot>();
  homing.m_bulletNum = 3;
  homing.m_betweenDelay = 0.2f;
  homing.m_setTargetFromTag = false;
  int fired = 0;
  homing.m_shotFiredCallbackEvents.AddListener([&fired] { ++fired; });
  // The bullets leave at 0, 0.2 and 0.4 s, each raising the fired event, and every check comes
  // shortly after one of them.
  homing.Shot();
  EXPECT_EQ(updater.BulletCount(), 1);
  RunSeconds(0.21);
  EXPECT_EQ(updater.BulletCount(), 2);
  RunSeconds(0.2);
  EXPECT_EQ(updater.BulletCount(), 3);
  EXPECT_EQ(fired, 3);
  // The shot is over as soon as its last bullet is out. It does not wait another 0.2 s.
  EXPECT_FALSE(homing.m_shooting);
}

TEST_F(ShotsTest, RingSpiralStreamAndWavingFanAimTheirBullets) {
  CircleShot& ring = MakeShot<CircleShot>();
  ring.m_bulletNum = 8;
  ring.Shot();
  // Eight bullets share the circle evenly, 360 / 8 = 45 degrees apart, starting at 0.
  EXPECT_EQ(Headings(), (std::vector<int>{0, 45, 90, 135, 180, 225, 270, 315}));
  for (PatternBullet* bullet : InFlight()) bullet->Release();

  SpiralShot& spiral = MakeShot<SpiralShot>();
  spiral.m_bulletNum = 3;
  spiral.m_startAngle = 350.0f;
  spiral.m_shiftAngle = 10.0f;
  spiral.m_betweenDelay = 0.1f;
  spiral.Shot();
  RunSeconds(0.25);
  // Each bullet adds the shift to the start angle: 350, then 360, which is 0, then 370, which is
  // 10. Sorting puts 350 last.
  EXPECT_EQ(Headings(), (std::vector<int>{0, 10, 350}));
  for (PatternBullet* bullet : InFlight()) bullet->Release();

  LinearShot& stream = MakeShot<LinearShot>();
  stream.m_bulletNum = 2;
  stream.m_angle = 200.0f;
  stream.m_betweenDelay = 0.1f;
  stream.Shot();
  // Long enough for the second bullet at 0.1 s. A stream has no shift, so both keep the same
  // angle.
  RunSeconds(0.15);
  EXPECT_EQ(Headings(), (std::vector<int>{200, 200}));
  for (PatternBullet* bullet : InFlight()) bullet->Release();

  SineWaveFanShot& fan = MakeShot<SineWaveFanShot>();
  // Three bullets in three ways make a single line, so all are in flight before any frame runs.
  fan.m_bulletNum = 3;
  fan.m_wayNum = 3;
  fan.m_waveSpeed = 8.0f;
  fan.m_waveRangeSize = 30.0f;
  fan.Shot();
  ASSERT_EQ(InFlight().size(), 3u);
  std::vector<int> ways;
  for (const PatternBullet* bullet : InFlight()) {
    const BulletMotion& motion = *bullet->Motion();
    EXPECT_TRUE(motion.m_wave);
    EXPECT_FLOAT_EQ(motion.m_waveSpeed, 8.0f);
    EXPECT_FLOAT_EQ(motion.m_waveRangeSize, 30.0f);
    // The angle stored in the motion is read and not the heading, because it is the middle about
    // which the wave swings. The cast cuts off the fraction, so a value just below 180 would count
    // as 179.
    ways.push_back(static_cast<int>(motion.m_angle));
  }
  std::sort(ways.begin(), ways.end());
  EXPECT_EQ(ways, (std::vector<int>{170, 180, 190}));
}

}  // namespace
}  // namespace game::bullet_test
