// The auxiliary weapons in the whole game's world: their rhythm by strength, their hits on blocks,
// and how their bullets leave play.
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/player/BaseShot.h"
#include "game/player/BulletPool.h"
#include "game/player/DelayBulletRecyle.h"
#include "game/player/PatternBullet.h"
#include "game/player/ShotCtrl.h"
#include "game/player/WuQi.h"
#include "game/player/WuQi001.h"
#include "game/player/WuQi003.h"
#include "game/player/WuQi004.h"
#include "game/player/WuQi005.h"
#include "game/player/WuQiTemplates.h"
#include "tests/level/LevelWorld.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace game {
namespace {

using level_test::LevelWorld;

// Checks the ship's auxiliary weapons by running them in the whole game's world and comparing
// timings, positions and block hit points with expected numbers. A typical test equips a weapon
// through the fixture, puts blocks near the ship, hooks the shot-finished events, switches fire on
// and steps game time. The hooks append to one shared list of times, which has to be emptied
// before the next weapon of a loop is recorded. Later tests take bullets straight from the pool to
// check release, widening, burst effects and the black hole's grip without waiting for a weapon to
// fire. The last suite plays the start of a real level with the weapons in turn and watches the
// log.
constexpr double kFrame = 1.0 / 60.0;

class WuQiTest : public LevelWorld {
 public:
  // Owns and equips one weapon of `type` at strength level `strength`.
  WuQi& Equip(int32_t type, int32_t strength) {
    // The pool is replaced by this one weapon, so index 0 is the right id whatever was owned
    // before. The refresh comes after both writes because it works from them, and one frame passes
    // before the equipped weapon is read.
    FuWuQiProperty weapon(type, {});
    weapon.PROPERTY_STRENGTH_LV = strength;
    Data().FUWUQI_POOL = {weapon};
    Data().FUWUQI_ID = 0;
    PlayerManager::Instance()->RefreshWuQi();
    engine_.StepFrame();
    WuQi* equipped = PlayerManager::Instance()->wuQi.Get();
    EXPECT_NE(equipped, nullptr);
    return *equipped;
  }
  engine::Vector3 Ship() const { return PlayerManager::Instance()->player->GetTransform().Position(); }
  Enemy& Block(engine::Vector3 offset) {
    // The offset is taken from where the ship is at the moment of the call; a block does not
    // follow the ship afterwards.
    Enemy* block =
        enemies->Create(EnemyType::Enemy01, Ship() + offset, 1, BigInteger(1000000), engine::Vector3::Zero());
    EXPECT_NE(block, nullptr);
    return *block;
  }
  // The game seconds at which any controller of the weapon finished a shot.
  void RecordShots(WuQi& weapon) {
    // The weapon must already be equipped, since the listeners are hung on the controllers it has
    // now. Controllers without a shot are skipped. Two controllers that finish in the same frame
    // add the same time twice, which Gaps() later folds into one moment.
    for (ShotCtrl* ctrl : Controllers(weapon.GetGameObject())) {
      if (BaseShot* shot = WuQi::FirstShot(ctrl)) {
        shot->m_shotFinishedCallbackEvents.AddListener([this] { shots.push_back(engine::Time::GameTime()); });
      }
    }
  }
  // Collects depth first: the controllers on the object itself, then those of its children at any
  // depth.
  static std::vector<ShotCtrl*> Controllers(engine::GameObject& root) {
    std::vector<ShotCtrl*> found = root.GetComponents<ShotCtrl>();
    for (int i = 0; i < root.GetTransform().ChildCount(); ++i) {
      for (ShotCtrl* c : Controllers(root.GetTransform().GetChild(i)->GetGameObject())) found.push_back(c);
    }
    return found;
  }
  // The gaps between the distinct moments in `shots` (shots of one moment count once).
  std::vector<double> Gaps() const {
    std::vector<double> gaps;
    // Times are appended as the game runs, so comparing neighbours is enough. Steps below half a
    // frame count as the same moment: 1.0, 1.0, 1.2 gives the single gap 0.2. Starting at 1 keeps
    // an empty or one-element list from entering the loop.
    for (size_t i = 1; i < shots.size(); ++i) {
      if (shots[i] - shots[i - 1] > kFrame / 2) gaps.push_back(shots[i] - shots[i - 1]);
    }
    return gaps;
  }

  // Shared by all listeners of the running test, in order of game time.
  std::vector<double> shots;
};

TEST_F(WuQiTest, StrengthBracketsSplitAt8_16_24_32) {
  // The values sit on both sides of each boundary (7 and 8, 15 and 16, 23 and 24, 31 and 32), and
  // 300 shows that the bracket stops growing at 4.
  const std::pair<int32_t, int> cases[] = {{1, 0},  {7, 0},  {8, 1},  {15, 1}, {16, 2},
                                           {23, 2}, {24, 3}, {31, 3}, {32, 4}, {300, 4}};
  for (const auto& [strength, bracket] : cases) EXPECT_EQ(WuQi::Bracket(strength), bracket) << strength;
}

// Weapons that fire on a beat: the time between two firing moments, by strength.
TEST_F(WuQiTest, EachRhythmWeaponFiresOnTheBeatOfItsStrength) {
  struct Case {
    int32_t type;
    int32_t strength;
    double beat;
  };
  // Strengths are picked by bracket: 1 falls in bracket 0, 10 in 1, 20 in 2, and 32 and 40 in 4.
  // The beats are whole numbers of frames, from 3 frames for 0.05 s to 180 for 3.0 s.
  const Case cases[] = {
      {1, 1, 0.2},   {1, 40, 0.05}, {4, 1, 1.6},  {4, 40, 0.65}, {5, 10, 1.5}, {6, 1, 0.8},
      {6, 20, 0.45}, {7, 1, 0.4},   {7, 20, 0.2}, {8, 40, 0.1},  {9, 1, 3.0},  {9, 32, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " strength " << c.strength);
    shots.clear();
    WuQi& weapon = Equip(c.type, c.strength);
    Block({0.0f, 0.0f, 3.0f});  // the missiles hold fire without a target in range
    RecordShots(weapon);
    PlayerManager::Instance()->SetShot(true);
    // Two gaps need three firing moments, and 4.5 beats leave room for a late first shot. Slow
    // weapons set the length (3.0 s runs for 13.5 s); fast ones get the 2.5 s minimum, 50 beats at
    // 0.05 s.
    Step(std::max(2.5, 4.5 * c.beat));
    PlayerManager::Instance()->SetShot(false);
    const std::vector<double> gaps = Gaps();
    // Without this a weapon that never fired would pass, because the loop below would have nothing
    // to compare.
    ASSERT_GE(gaps.size(), 2u);
    // Shots land on frame boundaries, so a beat may slip by one frame; the extra millisecond
    // absorbs rounding.
    for (const double gap : gaps) EXPECT_NEAR(gap, c.beat, kFrame + 1e-3);
    KillEverything();
  }
}

TEST_F(WuQiTest, TheRotorTurnsFasterWithStrengthAndShowsOnlyWhileSwitchedOn) {
  const std::pair<int32_t, float> cases[] = {{1, 90.0f}, {20, 140.0f}, {32, 180.0f}};
  for (const auto& [strength, speed] : cases) {
    // The cast relies on the type number being one below the class number: type 0 is WuQi001, as
    // type 2 is WuQi003 further down.
    auto& rotor = static_cast<WuQi001&>(Equip(0, strength));
    EXPECT_FALSE(rotor.atkObj->ActiveSelf());
    PlayerManager::Instance()->SetShot(true);
    // No frame is stepped in between, so switching on has to show the blades at once.
    EXPECT_TRUE(rotor.atkObj->ActiveSelf());
    EXPECT_FLOAT_EQ(rotor._rotSpeed, speed);
    const engine::Transform& blades = rotor.atkObj->GetTransform();
    const float before = blades.LocalEulerAngles().y;
    Step(0.25);
    // The angle can wrap during the step: from 350 to 12.5 the difference is -337.5, and adding
    // 360 gives the true 22.5 degrees. The fastest case turns 45 degrees, well below a full turn,
    // so the result is unambiguous.
    const float turned = std::fmod(blades.LocalEulerAngles().y - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, speed * 0.25f, speed * 0.02f);
    PlayerManager::Instance()->SetShot(false);
    EXPECT_FALSE(rotor.atkObj->ActiveSelf());
  }
}

// Bursts of ten seconds; between them the rest plus a second of warm-up.
TEST_F(WuQiTest, TurretsFireInTenSecondBurstsSeparatedByTheirStrengthsRest) {
  const std::pair<int32_t, double> cases[] = {{10, 5.0}, {40, 3.0}};
  for (const auto& [strength, pause] : cases) {
    shots.clear();
    WuQi& weapon = Equip(2, strength);
    RecordShots(weapon);
    const double on = engine::Time::GameTime();
    PlayerManager::Instance()->SetShot(true);
    // Long enough for a pause, a whole burst, a second pause and 0.2 s more. At strength 10 the
    // first burst runs from 5 s to 15 s, the second starts at 20 s and the run ends at 20.2 s.
    Step(2 * pause + 10.0 + 0.2);
    PlayerManager::Instance()->SetShot(false);
    ASSERT_FALSE(shots.empty());
    // The first burst is preceded by the full pause too, counted from the moment of switching on.
    EXPECT_NEAR(shots.front() - on, pause, 2 * kFrame);
    const double burstEnd = on + pause + 10.0;
    const double nextBurst = burstEnd + pause;
    EXPECT_TRUE(std::none_of(shots.begin(), shots.end(),
                             [&](double t) { return t > burstEnd + kFrame && t < nextBurst - kFrame; }));
    // The last shot must be the one that opens the second burst. This holds while the 0.2 s tail
    // is too short for another shot, so lengthening the run would break the check.
    EXPECT_NEAR(shots.back() - nextBurst, 0.0, 2 * kFrame);
  }
}

TEST_F(WuQiTest, ALaserFlashComesAfterItsStrengthsPauseShrinksForFourTenthsAndIsGoneAtHalfASecond) {
  const std::tuple<int32_t, double, float> cases[] = {{1, 5.0, 0.2f}, {32, 2.5, 1.0f}};
  for (const auto& [strength, pause, width] : cases) {
    auto& laser = static_cast<WuQi004&>(Equip(3, strength));
    PlayerManager::Instance()->SetShot(true);
    // Stops one frame before the pause is over, then steps two frames, which pins the start of the
    // flash to within a frame or so.
    Step(pause - kFrame);
    EXPECT_FALSE(laser.jiGuang->ActiveSelf());
    Step(2 * kFrame);
    ASSERT_TRUE(laser.jiGuang->ActiveSelf());
    EXPECT_TRUE(laser.jiGuang1->ActiveSelf());
    // The flash has already begun to shrink by now. A steady shrink from 1.0 over 0.4 s loses
    // about 0.042 a frame, hence the tolerance of 0.05.
    EXPECT_NEAR(laser.jiGuang->GetTransform().LocalScale().x, width, 0.05f);
    // At this age the beam has no width left but is still active; it is switched off a tenth of a
    // second later.
    Step(0.4);
    EXPECT_NEAR(laser.jiGuang->GetTransform().LocalScale().x, 0.0f, 1e-3f);
    EXPECT_TRUE(laser.jiGuang->ActiveSelf());
    Step(0.1);
    EXPECT_FALSE(laser.jiGuang->ActiveSelf());
    EXPECT_FALSE(laser.jiGuang1->ActiveSelf());
    PlayerManager::Instance()->SetShot(false);
  }
}

// A block a little ahead of the ship takes whole multiples of the weapon's firepower, and none while
// it is younger than two seconds (the black hole alone ignores that).
struct HitCase {
  int32_t type;
  // Offset from the ship, not a world position.
  engine::Vector3 block;
};

class WuQiHits : public WuQiTest, public testing::WithParamInterface<HitCase> {};

TEST_P(WuQiHits, ABlockLosesWholeFirepowersOnceItIsTwoSecondsOld) {
  const HitCase c = GetParam();
  Equip(c.type, 40);
  // The configured firepower is text; the parsed value is the unit in which the loss is measured
  // below.
  const BigInteger atk = *BigInteger::Parse(PlayerManager::Instance()->GetConfigWuQi(c.type, 1)->atk);
  Enemy& block = Block(c.block);
  const BigInteger full = block.hp();
  PlayerManager::Instance()->SetShot(true);
  bool hurtEarly = false;
  // Steps frame by frame and latches any loss, so the failing moment cannot slip by between
  // checks. Stopping at 1.9 s stays clear of the two-second limit.
  for (double t = 0.0; t < 1.9; t += kFrame) {
    engine_.StepFrame();
    hurtEarly = hurtEarly || block.hp() != full;
  }
  if (c.type != 5) {
    EXPECT_FALSE(hurtEarly);
  }
  // Also covers the slow starters: at strength 40 the turrets first fire after 3 s and the laser
  // after 2.5 s.
  Step(6.0);
  const BigInteger lost = full - block.hp();
  // A weapon without firepower must leave the block untouched, and zero could not serve as the
  // divisor below.
  if (atk.IsZero()) {
    EXPECT_EQ(lost, BigInteger(0));
  } else {
    // Checked as well as the remainder, because a loss of zero would count as a whole multiple.
    EXPECT_GT(lost, BigInteger(0));
    EXPECT_EQ(lost % atk, BigInteger(0));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, WuQiHits,
                         testing::Values(HitCase{0, {0.0f, 0.0f, 1.9f}}, HitCase{1, {0.5f, 0.0f, 3.0f}},
                                         HitCase{2, {0.0f, 0.0f, 3.0f}}, HitCase{3, {0.0f, 0.0f, 3.0f}},
                                         HitCase{4, {0.0f, 0.0f, 3.0f}}, HitCase{5, {-1.5f, 0.0f, 3.5f}},
                                         HitCase{6, {0.0f, 0.0f, 3.0f}}, HitCase{7, {0.5f, 0.0f, 3.0f}},
                                         HitCase{8, {0.5f, 0.0f, 3.0f}}, HitCase{9, {0.0f, 0.0f, 3.0f}}));

// Outside a level a weapon is idle; switched off, none of its controllers fires any more.
TEST_F(WuQiTest, WeaponsStayIdleUntilSwitchedOnAndFallQuietWhenSwitchedOff) {
  for (int32_t type = 0; type < 10; ++type) {
    SCOPED_TRACE(testing::Message() << "type " << type);
    shots.clear();
    WuQi& weapon = Equip(type, 40);
    Block({0.0f, 0.0f, 3.0f});
    RecordShots(weapon);
    Step(3.0);
    EXPECT_TRUE(shots.empty());
    PlayerManager::Instance()->SetShot(true);
    Step(4.0);
    PlayerManager::Instance()->SetShot(false);
    // Read right after switching off, with no frame between. Neither flag may be set, or a
    // controller could go on or start again by itself.
    for (ShotCtrl* ctrl : Controllers(weapon.GetGameObject())) {
      EXPECT_FALSE(ctrl->m_startOnAwake);
      EXPECT_FALSE(ctrl->m_shooting);
    }
    const size_t fired = shots.size();
    Step(3.0);
    EXPECT_EQ(shots.size(), fired);
    KillEverything();
  }
}

TEST_F(WuQiTest, MissilesHoldFireWithoutATargetInRange) {
  WuQi& weapon = Equip(4, 40);
  RecordShots(weapon);
  PlayerManager::Instance()->SetShot(true);
  // At strength 40 the missiles' beat is 0.65 s, so about six beats pass in silence.
  Step(4.0);
  EXPECT_TRUE(shots.empty());
}

TEST_F(WuQiTest, ABlockInsideABlackHoleForThreeAndAHalfSecondsTakesThreeHits) {
  // The weapon is never switched on, so the hole placed by hand is the only source of damage.
  Equip(5, 1);
  const BigInteger atk = WuQi::EquippedAtk();
  Enemy& block = Block({0.0f, 0.0f, 4.0f});
  const BigInteger full = block.hp();
  // Placed on the block and not fired, the hole stays where it is.
  ASSERT_NE(BulletPool::Instance()->GetBullet(WuQiTemplates::BulletTemplate("006", "hole"),
                                              block.GetTransform().Position(), engine::Quaternion::Identity()),
            nullptr);
  Step(3.5);
  // Hits at 1, 2 and 3 s give exactly three; an extra one on contact would make four. The block is
  // new, so the count also fails if the hole spares young blocks.
  EXPECT_EQ(full - block.hp(), atk * 3);
}

TEST_F(WuQiTest, OfTwoBlocksAtTheSameDistanceTheTurretsAimAtTheLaterInRange) {
  auto& turrets = static_cast<WuQi003&>(Equip(2, 1));
  // Both blocks are two units away, one on each side, so distance cannot decide. The turrets stay
  // switched off: they choose a target even while idle.
  Block({-2.0f, 0.0f, 0.0f});
  Enemy& later = Block({2.0f, 0.0f, 0.0f});
  Step(0.1);
  ASSERT_EQ(turrets._warningEnemy.size(), 2u);
  EXPECT_EQ(turrets._targetEnemy.Get(), &later);
}

TEST_F(WuQiTest, AMissileTargetThatLeavesTheRangeIsReplacedByABlockStillInIt) {
  auto& missiles = static_cast<WuQi005&>(Equip(4, 1));
  Enemy& a = Block({-2.0f, 0.0f, 2.0f});
  Enemy& b = Block({2.0f, 0.0f, 2.0f});
  Step(0.1);
  Enemy* first = missiles._targetEnemy.Get();
  // The blocks are equally far away and either may be chosen first, so the test goes on from
  // whichever it was.
  ASSERT_TRUE(first == &a || first == &b);
  Enemy& other = first == &a ? b : a;
  first->GetTransform().SetPosition(Ship() + engine::Vector3{0.0f, 0.0f, 11.0f});
  Step(0.1);
  // The enemy and its game object are kept in two fields, which have to change together or the
  // missiles would home on the old block.
  EXPECT_EQ(missiles._targetEnemy.Get(), &other);
  EXPECT_EQ(missiles._target.Get(), &other.GetGameObject());
}

// A bullet widened by a hit goes back to its resting radius on its next flight; the delayed
// release of one flight does not reach the next.
TEST_F(WuQiTest, AnAreaBulletsReleaseAndWideningBelongToOneFlight) {
  BulletPool& pool = *BulletPool::Instance();
  const std::string missile = WuQiTemplates::BulletTemplate("005", "missile");
  PatternBullet* first = pool.GetBullet(missile, {0.0f, 0.0f, 3.0f}, engine::Quaternion::Identity());
  ASSERT_NE(first, nullptr);
  auto& sphere = *first->GetComponent<engine::SphereCollider>();
  const float resting = sphere.Radius();
  // Widened by hand in place of a real hit.
  sphere.SetRadius(1.5f);
  DelayBulletRecyle::Get(first);
  Step(0.05);
  pool.ReleaseBullet(first);
  PatternBullet* second = pool.GetBullet(missile, {0.0f, 0.0f, 3.0f}, engine::Quaternion::Identity());
  // The pool has to hand back the very same bullet; with another one the radius and release checks
  // would prove nothing.
  ASSERT_EQ(second, first);
  EXPECT_FLOAT_EQ(sphere.Radius(), resting);
  // Gives a release left over from the first flight time to show itself before the bullet is
  // checked.
  Step(0.2);
  EXPECT_TRUE(second->GetGameObject().ActiveSelf());

  sphere.SetRadius(1.5f);  // a block took this flight's hit
  // Get is not called again for this flight: the widened radius alone has to lead to the release.
  Step(DelayBulletRecyle::kDelay + 2 * kFrame);
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
}

// The black hole lets go of every block it holds when it leaves play.
TEST_F(WuQiTest, AHiddenBlackHoleLeavesNoBlockPointingAtIt) {
  Equip(5, 1);
  Enemy& block = Block({-1.5f, 0.0f, 3.5f});
  PlayerManager::Instance()->SetShot(true);
  ASSERT_TRUE(RunUntil([&] { return block.blackHole.Get() != nullptr; }, 10.0));
  // Taken before the release, since the block's own reference is expected to be gone afterwards.
  engine::GameObject& hole = *block.blackHole.Get();
  // A released bullet goes back to the pool and lives on, so the block's reference does not clear
  // through destruction; the hole must let go, and at once, as no frame follows.
  BulletPool::Instance()->ReleaseBullet(hole.GetComponent<PatternBullet>());
  EXPECT_EQ(block.blackHole.Get(), nullptr);
}

// Only what the game's camera sees counts as seen: frost and lightning bullets burst when released there
// and keep quiet off screen, and a bullet that destroys itself shows its effect only there.
TEST_F(WuQiTest, BulletsBurstOnlyWhereTheCameraLooks) {
  struct Case {
    std::string_view mark;
    std::string_view what;
    bool destroysItself;  // else it is released where it stands
    engine::Vector3 fromViewCentre;
    std::string_view effect;
    std::string_view sound;  // empty: not checked
    bool seen;
  };
  const Case cases[] = {
      {"008", "frost", false, {1, 0, 3}, "FrostExplosionBlue", "Sound_powerCharmboom", true},
      {"008", "frost", false, {0, 0, 14}, "FrostExplosionBlue", "Sound_powerCharmboom", false},
      {"009", "spark", false, {-2, 0, -5}, "LightningExplosionBlue", "Sound_LightningExplosion", true},
      {"009", "spark", false, {8, 0, 0}, "LightningExplosionBlue", "Sound_LightningExplosion", false},
      {"002", "shell", true, {0, 0, 3}, "FrostExplosionBlue", "", true},
      {"002", "shell", true, {0, 0, -14}, "FrostExplosionBlue", "", false},
  };
  const engine::Vector3 eye = engine::Camera::Main()->GetTransform().Position();
  // The camera's position dropped to height zero. The offsets in the table count from here, which
  // keeps them valid wherever the camera stands.
  const engine::Vector3 viewCentre{eye.x, 0.0f, eye.z};
  const engine::Transform& effects = EffectManager::Instance()->GetTransform();
  // Inactive effects are left out, since they may remain as children after they have played.
  const auto shown = [&](std::string_view name) {
    int count = 0;
    for (int i = 0; i < effects.ChildCount(); ++i) {
      const engine::GameObject& effect = effects.GetChild(i)->GetGameObject();
      count += effect.Name() == name && effect.ActiveSelf() ? 1 : 0;
    }
    return count;
  };
  const auto playing = [](std::string_view name) {
    const AudioManager::SoundList* list = AudioManager::Instance()->PlayingList(name);
    return list != nullptr ? static_cast<int>(list->size()) : 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mark << " at " << c.fromViewCentre.x << "," << c.fromViewCentre.z);
    // Effects and sounds of an earlier case may still be running, so the checks below use the
    // difference.
    const int effectsBefore = shown(c.effect);
    const int soundsBefore = playing(c.sound);
    PatternBullet* bullet = BulletPool::Instance()->GetBullet(
        WuQiTemplates::BulletTemplate(c.mark, c.what), viewCentre + c.fromViewCentre, engine::Quaternion::Identity());
    ASSERT_NE(bullet, nullptr);
    const BulletSelfDestroy selfDestroy =
        c.destroysItself ? BulletSelfDestroy{0.05f, 0.0f, std::string(c.effect)} : BulletSelfDestroy{};
    // At speed 1 the bullet drifts about a tenth of a unit at most during the step, so it stays on
    // its side of the screen's edge.
    bullet->Shot({.speed = 1.0f, .selfDestroy = selfDestroy, .axisMove = AXIS::X_AND_Z});
    Step(c.destroysItself ? 0.1 : 2 * kFrame);
    if (!c.destroysItself) {
      // Has to be read before the release, while the bullet is still in play.
      EXPECT_EQ(bullet->_visible(), c.seen);
      BulletPool::Instance()->ReleaseBullet(bullet);
    }
    EXPECT_FALSE(bullet->InFlight());
    EXPECT_EQ(shown(c.effect) - effectsBefore, c.seen ? 1 : 0);
    if (!c.sound.empty()) {
      EXPECT_EQ(playing(c.sound) - soundsBefore, c.seen ? 1 : 0);
    }
  }
}

// Level 6 played with each weapon equipped: the weapon fires and nothing goes wrong.
class WuQiInALevel : public WuQiTest, public testing::WithParamInterface<int32_t> {};

TEST_P(WuQiInALevel, FightsThroughTheStartOfLevel6WithoutErrors) {
  const int32_t type = GetParam();
  WuQi& weapon = Equip(type, 20);
  RecordShots(weapon);
  // Starts after equipping, so what is judged is the log of entering and playing the level.
  const engine::LogCapture log;
  Enter(6);
  Step(8.0);
  for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  // The test never switches the weapon on itself; the level has to do it.
  EXPECT_TRUE(weapon.activeState);
  // The rotor and the laser have no controllers; the missiles fire once a block is in range.
  if (type != 0 && type != 3 && type != 4) {
    EXPECT_FALSE(shots.empty());
  }
}

// The end of the range is exclusive: types 0 to 9.
INSTANTIATE_TEST_SUITE_P(EveryType, WuQiInALevel, testing::Range(0, 10));

}  // namespace
}  // namespace game
