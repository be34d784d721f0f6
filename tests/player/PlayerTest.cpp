// The ship: the saw's rhythm, spin and damage, blocks leaving its reach, the speed limit, steering
// after the finger, the contact rules, pickups and the revive shield.
#include "tests/player/ShipWorld.h"

#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/player/PlayArea.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace game::ship_test {
namespace {

// Close enough for the saw (reach 1.3) and clear of the hit body (0.35 + 0.48).
constexpr engine::Vector3 kInReach{1.2f, 0.0f, 0.0f};
// Roughly ten units from the origin, far beyond the saw's reach. Its negative is used as a second
// such place.
constexpr engine::Vector3 kFarAway{5.0f, 0.0f, 9.0f};
constexpr float kFrame = 1.0f / 60.0f;

// Heading of the object's x axis about the vertical, in degrees.
float Yaw(const engine::Transform& transform) {
  // A turn by t about the vertical takes the x axis to (cos t, 0, -sin t), so negating z gives
  // back t with its sign. The result lies between -180 and 180, and differences of it have to be
  // folded again.
  const engine::Vector3 x = transform.Rotation() * engine::Vector3{1.0f, 0.0f, 0.0f};
  return std::atan2(-x.z, x.x) * 180.0f / 3.14159265f;
}

class PlayerTest : public ShipWorld {
 public:
  // The game times at which the block lost hit points, and how much each time.
  struct Hits {
    std::vector<double> times;
    std::vector<BigInteger> damage;
  };
  // Compares hit points after each frame, so a time is exact to one frame and several losses
  // within a frame are merged into one entry. The block must stay alive as an object for the whole
  // watch.
  Hits Watch(const Enemy& block, double seconds) {
    Hits hits;
    BigInteger last = block.hp();
    const double end = Now() + seconds;
    while (Now() < end) {
      StepFrame();
      if (block.hp() == last) continue;
      hits.times.push_back(Now());
      hits.damage.push_back(last - block.hp());
      last = block.hp();
    }
    return hits;
  }
  bool InSaw(const Enemy& block) const {
    // Compares identity, not state: a block that is dead or back in the pool still counts if the
    // list has kept it.
    return std::ranges::any_of(ship->_warning_enemys, [&](const engine::Ref<Enemy>& e) { return e.Get() == &block; });
  }
};

TEST_F(PlayerTest, SawTicksAndGearSpinFollowTheRateOfFireAndThePowerUps) {
  struct Case {
    std::vector<PropType> active;
    double interval;
    float degreesPerSecond;
    const char* gear;
  };
  const Case cases[] = {
      {{}, 0.5, 50.0f, "B_gear"},
      {{PropType::ShotSpeed_FanBei}, 1.0, 90.0f, "B_gear"},
      {{PropType::HuoLi_QiangHua}, 1.0, 90.0f, "R_gear"},
      {{PropType::DianShiChengJin}, 1.0, 90.0f, "G_gear"},
      {{PropType::HuoLi_QiangHua, PropType::DianShiChengJin}, 1.0, 90.0f, "O_gear"},
  };
  Play(kNormalLevel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gear + std::string(" with ") + std::to_string(c.active.size()) + " power-ups");
    // The cases share one ship and one level, so the last case's power-ups and colour have to go
    // before the new ones are taken.
    props->PropClear();
    ship->RefreshBulletColor();
    for (const PropType type : c.active) props->GetProp(type);
    // Enough hit points to outlast the watch, as a block that died would end the series of ticks.
    Enemy& block = Block(ShipAt() + kInReach, BigInteger(1000000000));
    const float yawBefore = Yaw(ship->gear->GetTransform());
    const Hits hits = Watch(block, 3.5);
    // Three ticks are the fewest that leave one interval to compare after the first is skipped.
    ASSERT_GE(hits.times.size(), 3u);
    // The first tick may still run on the interval that was current when its wait began.
    for (size_t i = 2; i < hits.times.size(); ++i) EXPECT_NEAR(hits.times[i] - hits.times[i - 1], c.interval, 0.02);
    // The watch can turn the gear by more than half a turn, so both sides are folded alike: 90 ×
    // 3.5 = 315 degrees backwards reads as +45, and 50 × 3.5 = 175 backwards as -175.
    const float turned = std::remainder(Yaw(ship->gear->GetTransform()) - yawBefore, 360.0f);
    EXPECT_NEAR(turned, std::remainder(-c.degreesPerSecond * 3.5f, 360.0f), 2.0f);
    EXPECT_EQ(ship->gear_image->GetSprite()->name, c.gear);
    EXPECT_EQ(ship->gear_speedLine->ActiveSelf(), !c.active.empty());
    // Taken out so that the next case has only its own block in the saw.
    enemies->Recycle(&block);
  }
}

TEST_F(PlayerTest, AttackCoreAddsHalfTheAttackOnItsRollsAlsoBelowAHundred) {
  struct Case {
    int atkLevel;
    int plain;
    int boosted;
  };
  // The small attack guards the order of the integer arithmetic: 10 × 50 / 100 adds 5, while
  // dividing 10 by 100 first would add nothing.
  for (const Case c : {Case{1, kAttack, 1500}, Case{kSmallAttackLevel, 10, 15}}) {
    SCOPED_TRACE(c.plain);
    data->gameData.PLAYER_ATK_LV = c.atkLevel;
    data->gameData.SetHEXIN_ID(3);
    Play(kNormalLevel);
    // Four blocks in reach, each rolling the core's bonus on every tick.
    std::vector<Enemy*> blocks;
    // Ten or so ticks in 5 s on four blocks make about 40 rolls. At a chance of 0.2 the odds of
    // never seeing the bonus are about 1 in 7500.
    for (const engine::Vector3 offset :
         {kInReach, -kInReach, engine::Vector3{0, 0, 1.2f}, engine::Vector3{0, 0, -1.2f}}) {
      blocks.push_back(&Block(ShipAt() + offset, BigInteger(1000000)));
    }
    std::set<std::string> seen;
    std::vector<BigInteger> last;
    for (const Enemy* block : blocks) last.push_back(block->hp());
    for (double end = Now() + 5.0; Now() < end;) {
      StepFrame();
      for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i]->hp() == last[i]) continue;
        // Records the loss of one block in one frame. The set drops repeats, so the check below
        // asks that both amounts occur and that no third one does.
        seen.insert((last[i] - blocks[i]->hp()).ToString());
        last[i] = blocks[i]->hp();
      }
    }
    EXPECT_EQ(seen, (std::set<std::string>{std::to_string(c.plain), std::to_string(c.boosted)}));
    // The level is left before the next case changes the attack level and starts another.
    level->ExitLevel(false, true);
    StepFrame();
  }
}

TEST_F(PlayerTest, ABlockThatDiesInATickLeavesTheSawAndIsNotGroundWhereverItComesBack) {
  Play(kNormalLevel);
  // Hit points equal to one attack, so the first tick kills it.
  Enemy& block = Block(ShipAt() + kInReach, BigInteger(kAttack));
  Watch(block, 0.6);
  ASSERT_FALSE(block.GetGameObject().ActiveSelf());
  // Runs past another tick after the death, so an entry left in the saw's list would get its
  // chance to act.
  Watch(block, 0.6);
  EXPECT_FALSE(InSaw(block));

  // The pool hands out its oldest first: the blocks reserved at the level's entry come before it.
  const size_t pooled = enemies->PoolList("Enemy001")->size();
  Enemy* again = nullptr;
  // The size was read before the loop, because Block takes from the pool. One full round is enough
  // to meet the old block again.
  for (size_t i = 0; i < pooled && again != &block; ++i) {
    again = &Block(kFarAway, BigInteger(kAttack));
  }
  ASSERT_EQ(again, &block) << "the pool hands out the same block";
  // Far from the saw, a loss here could only come from a stale entry. The block must also have
  // lost the slowdown of its former contact.
  EXPECT_TRUE(Watch(*again, 1.5).times.empty());
  EXPECT_EQ(again->speedLimit_hurt, 1.0f);
}

TEST_F(PlayerTest, APosingSelfCopierTakesNoDamageAndRejoinsTheSawOnceWhenThePoseEnds) {
  Play(kNormalLevel);
  Enemy& block = Block(ShipAt() + kInReach, BigInteger(kAttack) * BigInteger(1000), EnemyType::Enemy07);
  // Counts entries and does not just look for one, because a block listed twice would be ground
  // twice in a tick.
  const auto listed = [&] { return std::ranges::count(ship->_warning_enemys, &block); };
  // Gives the block six seconds to begin its pose by itself; the assertion below fails if it does
  // not.
  const double end = Now() + 6.0;
  while (!block.posing() && Now() < end) StepFrame();
  ASSERT_TRUE(block.posing());
  EXPECT_EQ(listed(), 0) << "out of the saw's list while its body is hidden";
  const BigInteger during = block.hp();
  // A direct hit, not one from the saw, so the block itself has to refuse damage; being off the
  // list would not be enough.
  block.Hurt(BigInteger(kAttack), false);
  RunSeconds(2.5);
  EXPECT_EQ(block.hp(), during) << "nothing hurts it while it poses";
  // The pose has to be over about 3.3 s after it was noticed.
  RunSeconds(0.8);
  ASSERT_FALSE(block.posing());
  EXPECT_EQ(listed(), 1) << "back in the list, once, as it still touches the saw";
  const BigInteger after = block.hp();
  RunSeconds(1.0);
  EXPECT_LT(block.hp(), after) << "and ground again";
}

TEST_F(PlayerTest, ASawContactCountsOnlyWithABlockBehindIt) {
  // This object touches the saw under the same name but has no block behind it, so it must not get
  // an entry. The real block sits on the opposite side to keep the two contacts apart.
  Thing("Enemy", ShipAt() + kInReach);
  Enemy& block = Block(ShipAt() - kInReach, BigInteger(100));
  RunSeconds(0.1);
  ASSERT_EQ(ship->_warning_enemys.size(), 1u);
  EXPECT_TRUE(InSaw(block));
  EXPECT_FLOAT_EQ(block.speedLimit_hurt, Player::kSawSlowdown);
}

TEST_F(PlayerTest, BlocksLeavingPlayOrAClearedLevelLeaveTheSawAndTheSpeedLimit) {
  Enemy& recycled = Block(ShipAt() + kInReach, BigInteger(100));
  RunSeconds(0.1);
  // Called by hand, as the block is only in the saw's reach. Recycling then has to undo both the
  // saw entry and the speed limit at once, with no frame in between.
  ship->AddSpeedLimit(&recycled);
  enemies->Recycle(&recycled);
  EXPECT_FALSE(InSaw(recycled));
  EXPECT_EQ(ship->_moveSpeed, ship->_moveSpeed_normal);

  Enemy& cleared = Block(ShipAt() + kInReach, BigInteger(100));
  RunSeconds(0.1);
  ASSERT_TRUE(InSaw(cleared));
  ship->AddSpeedLimit(&cleared);
  // Clearing the saw's list must lift the speed limit too, or the ship would stay slow after the
  // level.
  ship->ClearWarningEnemys();
  EXPECT_TRUE(ship->_warning_enemys.empty());
  EXPECT_EQ(ship->_moveSpeed, ship->_moveSpeed_normal);
}

TEST_F(PlayerTest, TwoBuffBlocksSlowTheShipUntilBothHaveLeftOrDied) {
  Enemy& first = Block(kFarAway, BigInteger(100));
  Enemy& second = Block(-kFarAway, BigInteger(100));
  ship->AddSpeedLimit(&first);
  ship->AddSpeedLimit(&second);
  EXPECT_EQ(ship->_moveSpeed, 5.0f);
  ship->RemoveSpeedLimit(&first);
  EXPECT_EQ(ship->_moveSpeed, 5.0f);
  // The death has to take the block off the limit by itself, as nothing here calls
  // RemoveSpeedLimit for it.
  second.Hurt(BigInteger(100), false);
  // Removing a block that has already left must change nothing. The limit goes from two blocks to
  // one to none, and only then does the speed return from 5 to 30.
  ship->RemoveSpeedLimit(&first);
  EXPECT_EQ(ship->_moveSpeed, 30.0f);
}

TEST_F(PlayerTest, TheShipSlowsOverTheLastUnitAndStopsWithinAHundredthOfItsTarget) {
  constexpr float kTarget = 4.0f;
  Play(kNormalLevel);
  Press(0.0f, 0.0f);
  // The ship moves by as much as the finger does. Taking kTarget as its goal therefore relies on
  // the ship starting at x = 0.
  Drag(kTarget, 0.0f);
  bool fullSpeed = false;
  bool slowedDown = false;
  for (int frame = 0; frame < 120; ++frame) {
    const float before = kTarget - ShipAt().x;
    StepFrame();
    const float moved = before - (kTarget - ShipAt().x);
    // At full speed one frame covers 30 / 60 = 0.5 units.
    if (before > 1.0f) fullSpeed |= std::fabs(moved - 30.0f * kFrame) < 1e-3f;
    if (before > 0.01f && before <= 1.0f) {
      slowedDown = true;
      // Each frame covers a third of what is left, as 30 / 1.5 / 60 = 1/3; from 0.6 units away it
      // moves 0.2. Such steps shrink without ever arriving, which is why the ship needs the stop
      // distance of 0.01.
      EXPECT_NEAR(moved, 30.0f * before / 1.5f * kFrame, 1e-3f);
    }
  }
  EXPECT_TRUE(fullSpeed);
  EXPECT_TRUE(slowedDown);
  const float rest = ShipAt().x;
  EXPECT_LE(kTarget - rest, 0.01f);
  RunSeconds(0.2);
  // Compared exactly: once within the stop distance, the ship must not creep on.
  EXPECT_EQ(ShipAt().x, rest);
}

TEST_F(PlayerTest, ADragKeepsTheOffsetOfThePressWithinThePlayableField) {
  Play(kNormalLevel);
  Press(-2.0f, 0.0f);
  // The finger moves by (3, 1) from its press, and so does the ship, although the finger itself is
  // only at x = 1.
  Drag(1.0f, 1.0f);
  RunSeconds(1.0);
  EXPECT_NEAR(ShipAt().x, 3.0f, 0.01f);
  EXPECT_NEAR(ShipAt().z, 1.0f, 0.01f);
  Drag(6.0f, -11.0f);
  RunSeconds(1.0);
  const float half = PlayArea::kShipHalfSize;
  EXPECT_NEAR(ShipAt().x, Path_Camera::MAX_WORLD_REALTIME().x - half, 0.01f) << "the whole ship stays in sight";
  EXPECT_NEAR(ShipAt().z, -11.0f, 0.01f);
  // Only the lower z bound is changed. The finger then stays at the same place, so it is the new
  // bound that holds the ship at half its size above -10.
  engine::Vector3 moved = Path_Camera::MIN_WORLD_REALTIME();
  moved.z = -10.0f;  // the camera has moved on
  Path_Camera::SetMIN_WORLD_REALTIME(moved);
  Drag(6.0f, -11.0f);
  RunSeconds(1.0);
  EXPECT_NEAR(ShipAt().z, Path_Camera::MIN_WORLD_REALTIME().z + half, 0.01f);
  Press(ShipAt().x, ShipAt().z);  // pressed on the ship itself: no offset
  Drag(-6.7f, ShipAt().z);        // the view's left edge
  RunSeconds(1.0);
  EXPECT_GE(ShipAt().x, Path_Camera::MIN_WORLD_REALTIME().x + half - 0.01f);
  // The counters and the level strip cover the top of the view: the ship stops below them.
  ASSERT_NE(engine::Camera::Main(), nullptr);
  // Turns the height of the covered band into a share of the view. Viewport height runs from 0 at
  // the bottom to 1 at the top, so the lower edge of the band lies at 1 minus that share.
  const float hudShare = PlayArea::kHudBand / engine::Canvas::kReferenceHeight;
  const float hudEdge = engine::Camera::Main()->ViewportToWorldPoint({0.5f, 1.0f - hudShare, 0.0f}).z;
  // If the band's edge were not below the top of the view, the last check could not tell the two
  // limits apart.
  ASSERT_LT(hudEdge, Path_Camera::MAX_WORLD_REALTIME().z);
  Drag(ShipAt().x, 11.9f);  // the view's top edge
  RunSeconds(1.0);
  EXPECT_NEAR(ShipAt().z, hudEdge - half, 0.05f);

  // Lifting the finger asks for the slow motion (the dimmed screen slows the clock), a press ends it.
  struct SlowMotion {
    std::vector<int32_t> heard;
    void Heard(int32_t p_show) { heard.push_back(p_show); }
  } slowMotion;
  // Added after the earlier presses, so only the lift and the press that follow are heard, as 1
  // and then 0.
  players->event_slow_motion.AddListener(Delegate<int32_t>(&slowMotion, &SlowMotion::Heard));
  Lift();
  Press(0.0f, 0.0f);
  EXPECT_EQ(slowMotion.heard, (std::vector<int32_t>{1, 0}));
}

// The name in what picks the setup: the two block names place a real block of different age, and
// other names go to Thing as they are.
struct ContactCase {
  const char* what;
  int level;
  bool shielded;
  bool hit;
};

class ContactRules : public ShipWorld, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactRules, DecideWhetherTheShipIsHit) {
  const ContactCase& c = GetParam();
  Play(c.level);
  const std::string what = c.what;
  if (what == "young block") {
    // Placed on the ship straight away, so the contact falls within the block's harmless time.
    Block(ShipAt(), BigInteger(100));
  } else if (what == "block") {
    // The block ages out of reach and is moved onto the ship only when it can hurt, so contact
    // begins at a known moment.
    Enemy& block = Block(kFarAway, BigInteger(100));
    RunSeconds(2.1);  // blocks are harmless for their first two seconds
    // Comes after the wait so that the shield, which lasts five seconds, is still fresh at the
    // contact.
    if (c.shielded) ship->Revive();
    block.GetTransform().SetPosition(ShipAt());
  } else {
    Thing(what, ShipAt());
  }
  RunSeconds(0.1);
  // A hit shows as the level no longer running.
  EXPECT_EQ(!level->leveling, c.hit);
}

// Blocks spare the ship on the first and the gold level, yet "jupian" and "HuoZhu" still hit it
// there, so the exemption belongs to blocks and not to the level. On the normal level the shield
// and the block's youth each prevent the hit by themselves.
INSTANTIATE_TEST_SUITE_P(
    PlayerTest, ContactRules,
    ::testing::Values(ContactCase{"block", kNormalLevel, false, true}, ContactCase{"block", kFirstLevel, false, false},
                      ContactCase{"block", kGoldLevel, false, false}, ContactCase{"block", kNormalLevel, true, false},
                      ContactCase{"young block", kNormalLevel, false, false},
                      ContactCase{"jupian", kFirstLevel, false, true}, ContactCase{"HuoZhu", kGoldLevel, false, true}));

TEST_F(PlayerTest, MoneyCountsOncePerLevel) {
  Play(kNormalLevel);
  props->Create(PropType::Money, ShipAt());
  RunSeconds(0.1);
  const float money = level->_get_money_count();
  // The amount varies within this range, so the check after the second pickup compares with the
  // value read here.
  EXPECT_GE(money, 0.1f);
  EXPECT_LE(money, 0.3f);
  props->Create(PropType::Money, ShipAt());
  RunSeconds(0.1);
  EXPECT_EQ(level->_get_money_count(), money);
  EXPECT_TRUE(props->_propCache.empty()) << "both were picked up";
}

TEST_F(PlayerTest, OutsideALevelAPickupIsRecycledAndOnlyABoxCounts) {
  // No level has been started, so this pickup must vanish without becoming active, while the box
  // beside it is still counted.
  props->Create(PropType::HuoLi_QiangHua, ShipAt());
  props->Create(PropType::Box, ShipAt());
  RunSeconds(0.1);
  EXPECT_TRUE(props->_propCache.empty());
  EXPECT_FALSE(props->ContainProp(PropType::HuoLi_QiangHua));
  EXPECT_EQ(level->_get_box_count, 1);
}

TEST_F(PlayerTest, TheReviveShieldLastsFiveSecondsFromTheLastReviveOfTheLevel) {
  Play(kNormalLevel);
  const double start = Now();
  ship->Revive();
  RunUntil(start + 3.0);
  // The first end was due at 5 s. This revive moves it to 8 s, so the checks at 7 s and 8.1 s lie
  // on either side of the new end.
  ship->Revive();
  RunUntil(start + 7.0);
  EXPECT_TRUE(ship->wuAnimation->ActiveSelf()) << "the first revive's end was cancelled";
  RunUntil(start + 8.1);
  EXPECT_FALSE(ship->wuAnimation->ActiveSelf());

  ship->Revive();
  RunUntil(start + 9.0);
  // Ending the effect is not enough: the revive at 8.1 s has an end pending for 13.1 s, which
  // would cut off the shield given at 11 s. That one should last until 16 s, so it is checked at
  // 15 s and 16.1 s.
  ship->CancelPendingEffects();  // the level is cleared
  ship->EndReviveEffect();
  RunUntil(start + 11.0);
  ship->Revive();  // the next level's revive
  RunUntil(start + 15.0);
  EXPECT_TRUE(ship->wuAnimation->ActiveSelf()) << "the cleared level's end did not cut it short";
  RunUntil(start + 16.1);
  EXPECT_FALSE(ship->wuAnimation->ActiveSelf());
}

}  // namespace
}  // namespace game::ship_test
