// The enemy block: colour by hit points, contact damage and its protection window, the hit slow-down,
// death with its splits and gold, and a reused block starting its new life afresh.
#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/core/RecordingHost.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/Path_Camera.h"
#include "tests/enemy/EnemyWorld.h"

#include <algorithm>

namespace game::enemy_test {
namespace {

// The colour level whose body sprite is shown, 0 when none is.
int ShownBody(const Enemy& block) {
  const engine::Transform* body = block.GetTransform().Find("p/body");
  int shown = 0;
  for (int i = 0; i < body->ChildCount(); ++i) {
    // The first active child sets the level and a second one turns the result into -1. With
    // children 2 and 4 active, shown goes from 0 to 2 to -1, so two bodies showing at once cannot
    // pass for a valid level.
    if (body->GetChild(i)->GetGameObject().ActiveSelf()) shown = shown == 0 ? i + 1 : -1;
  }
  return shown;
}

bool Lists(const std::vector<engine::Ref<Enemy>>& list, const Enemy* block) {
  return std::find(list.begin(), list.end(), block) != list.end();
}

// The limits are 20, 50, 80 and 100 times the attack, and a block exactly on a limit keeps the
// lower colour. With an attack of 10, 200 hit points give level 1 and 201 give level 2.
TEST_F(EnemyLevelWorld, ColourLevelRisesOnlyPastEachMultipleOfTheAttack) {
  Enter();
  const BigInteger a = level->player_atk();
  ASSERT_GT(a, BigInteger(0));
  struct Case {
    int times;
    int plus;
    int colour;
  };
  const Case cases[] = {{20, 0, 1}, {20, 1, 2}, {50, 0, 2},  {50, 1, 3},
                        {80, 0, 3}, {80, 1, 4}, {100, 0, 4}, {100, 1, 5}};
  for (const Case& c : cases) {
    const Enemy& block = Spawn(a * c.times + c.plus);
    EXPECT_EQ(block.colorLv(), c.colour) << c.times << "·a + " << c.plus;
    // The stored level and the visible sprite are checked separately, since the number could be
    // right while the wrong body is shown.
    EXPECT_EQ(ShownBody(block), c.colour) << c.times << "·a + " << c.plus;
  }
}

TEST_F(EnemyLevelWorld, WeaponBulletsHurtOnlyAfterTheProtectionWhileShipBulletsAlwaysDo) {
  Enter();
  const BigInteger a = level->player_atk();
  const BigInteger full(1000000);
  Enemy& block = Spawn(full);
  engine::SphereCollider& weapon = Toucher(Scene(), "WuQiBullet004_PlayerBullet");
  engine::SphereCollider& shot = Toucher(Scene(), "PlayerBullet");

  block.BodyOnTriggerEnter2D(weapon);
  // The block has only just spawned, so the weapon bullet takes nothing, while the ship's shot
  // below removes one full attack under the same protection.
  EXPECT_EQ(block.hp(), full);
  block.BodyOnTriggerEnter2D(shot);
  EXPECT_EQ(block.hp(), full - a);

  // The wait runs just past the protection window, and the assertion confirms that it has ended
  // before the weapon is tried again.
  RunSeconds(2.05);
  ASSERT_FALSE(block.ignore1s());
  block.BodyOnTriggerEnter2D(weapon);
  // Only a loss is required here, because the weapon's damage need not equal the ship's attack.
  EXPECT_LT(block.hp(), full - a);
}

TEST_F(EnemyLevelWorld, ASmallBlockPaysTheGoldPerBlockWithTheGoldCoresBonus) {
  // The next line indexes this list, so an empty one has to stop the test first.
  ASSERT_FALSE(Data().FUWUQI_POOL.empty());
  Data().FUWUQI_POOL[static_cast<size_t>(Data().FUWUQI_ID)].PROPERTY_COST_LV = 4;
  Enter();
  // Both payouts below start from this value of 25, so the test stops here if the level was
  // entered with another one.
  ASSERT_EQ(level->cache_goldConfig().glod_value, 25);
  ASSERT_FALSE(level->IsGoldLevel());
  struct Case {
    int32_t core;
    int paid;
  };
  for (const Case& c : {Case{0, 25}, Case{1, 31}}) {
    Data().SetHEXIN_ID(c.core);
    Enemy& block = Spawn(BigInteger(1));
    block.Hurt(block.hp(), false);
    // Two coins share the payout.
    EXPECT_EQ(GoldAnimation::Instance()->gameGoldCount, BigInteger(c.paid / 2)) << "core " << c.core;
  }
}

// Each child is one size smaller and has half the parent's maximum, cut to a whole number: 101 / 2
// gives 50. Both types follow this, but only type 12 raises the number of kills the level expects.
TEST_F(EnemyWorld, ABigBlockSplitsIntoHalvesAndType12IntoThreeThatCountAsExpectedKills) {
  struct Case {
    EnemyType type;
    int children;
    int32_t moreExpected;
  };
  for (const Case& c : {Case{EnemyType::Enemy01, 2, 0}, Case{EnemyType::Enemy12, 3, 3}}) {
    const int32_t expected = level->level_enemy_count_total;
    // The two children of the first case are still in play when the second begins, so the counts
    // are compared with a fresh baseline. The parent itself leaves, which is why only its children
    // are added.
    const int32_t before = enemies->activeEnemyCount();
    Enemy& big = Spawn(c.type, {}, 3, BigInteger(101));
    big.Hurt(big.hp(), false);
    ASSERT_EQ(enemies->activeEnemyCount(), before + c.children);
    for (int i = 1; i <= c.children; ++i) {
      // New blocks are appended to the cache, so counting back from its end finds the children: i
      // = 1 is the last entry and i = 2 the one before it.
      const Enemy& child = *enemies->_enemysCache[enemies->_enemysCache.size() - static_cast<size_t>(i)];
      EXPECT_EQ(child.type(), c.type);
      EXPECT_EQ(child.bigLv(), 2);
      EXPECT_EQ(child.maxHp(), BigInteger(50));
    }
    EXPECT_EQ(level->level_enemy_count_total - expected, c.moreExpected);
  }
}

TEST_F(EnemyWorld, HitSlowDownLastsUntilATenthOfASecondAfterTheLastHit) {
  Enemy& block = Spawn();
  const float normal = block.moveSpeed();
  engine::SphereCollider& shot = Toucher(Scene(), "PlayerBullet");
  block.BodyOnTriggerEnter2D(shot);
  EXPECT_FLOAT_EQ(block.moveSpeed(), normal * 0.7f);
  RunSeconds(0.05);
  // The second hit restarts the tenth of a second. The next check comes 0.13 seconds after the
  // first hit but only 0.08 after the second, so the block is still slow; at 0.18 it is back to
  // normal.
  block.BodyOnTriggerEnter2D(shot);
  RunSeconds(0.08);  // past the first hit's tenth of a second
  // The factor does not stack: after two hits the speed is 0.7 of normal, not 0.49.
  EXPECT_FLOAT_EQ(block.moveSpeed(), normal * 0.7f);
  RunSeconds(0.05);
  EXPECT_FLOAT_EQ(block.moveSpeed(), normal);
}

TEST_F(EnemyWorld, AKilledBlockLeavesPlayUnlessItIsABoss) {
  struct Case {
    EnemyType type;
    bool leaves;
  };
  for (const Case& c : {Case{EnemyType::Enemy01, true}, Case{EnemyType::Enemy08, true}, Case{EnemyType::Boss, false}}) {
    const bool boss = c.type == EnemyType::Boss;
    Enemy& block = Spawn(boss ? EnemyType::Enemy01 : c.type, {2.0f, 0.0f, 2.0f});
    // A boss cannot be spawned by type because it has no template, so an ordinary block is turned
    // into one after it is built.
    if (boss) block.Set(EnemyType::Boss, 1, BigInteger(10), {}, 150, nullptr);
    block.Hurt(block.hp(), false);
    // The bomber leaves after its blast.
    if (c.type == EnemyType::Enemy08) RunSeconds(1.0);
    EXPECT_EQ(!block.GetGameObject().ActiveSelf(), c.leaves) << static_cast<int>(c.type);
    // Leaving play means both that the object is inactive and that the manager no longer lists it;
    // a boss must fail both.
    EXPECT_EQ(!Lists(enemies->_enemysCache, &block), c.leaves) << static_cast<int>(c.type);
  }
}

// A block's death asks the host to vibrate: 25 for the small sizes, 50 from size level 4, never with
// the vibration switch off, and once a tenth of a second however many blocks die.
TEST_F(EnemyLevelWorld, ADyingBlockVibratesBySizeThroughTheGateAndTheSwitch) {
  RecordingHost host;
  HostActivity::SetCurrent(&host);
  Enter();
  // The vibrations asked for since call `from`.
  const auto shakes = [&host](size_t from) {
    std::vector<int32_t> found;
    for (size_t i = from; i < host.Calls().size(); ++i) {
      const HostCall& call = host.Calls()[i];
      // Other host calls are skipped, so the result holds just the vibration strengths in the
      // order they were requested.
      if (call.method == "Shake") found.push_back(std::get<int32_t>(call.args.at(0)));
    }
    return found;
  };
  const engine::Vector3 at = Path_Camera::MIN_WORLD_REALTIME() + engine::Vector3{3.0f, 0.0f, 20.0f};
  const auto kill = [&](int32_t bigLv) {
    Enemy* block = enemies->Create(EnemyType::Enemy01, at, bigLv, BigInteger(10), {0.0f, 0.0f, 0.0f});
    ASSERT_NE(block, nullptr);
    block->Hurt(block->hp(), false);
  };
  struct Case {
    int32_t bigLv;
    bool switchOn;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {{1, true, {25}}, {3, true, {25}}, {4, true, {50}}, {2, false, {}}};
  for (const Case& c : cases) {
    const size_t from = host.Calls().size();
    // The setting is inverted: 0 means vibration is on and 1 means it is off.
    Data().SWITCH_SHOT_SHAKE = c.switchOn ? 0 : 1;
    kill(c.bigLv);
    kill(c.bigLv);  // a second death in the same frame meets a closed gate
    EXPECT_EQ(shakes(from), c.expected) << "size " << c.bigLv;
    // The wait of 0.2 seconds outlasts the gate's tenth of a second, so each case starts with the
    // gate open.
    RunSeconds(0.2);
  }
  // The host is a local of this test, so the global pointer to it has to be cleared before it goes
  // out of scope.
  HostActivity::SetCurrent(nullptr);
}

TEST_F(EnemyWorld, AHitPastTheLastPointShowsZeroNotANegativeCount) {
  Enemy& block = Spawn(EnemyType::Enemy01, {2.0f, 0.0f, 2.0f});
  block.Set(EnemyType::Boss, 1, BigInteger(100), {}, 150, nullptr);  // a boss stays in play at 0
  // The stored value really drops to 100 - 250 = -150; only the label stops at zero.
  block.Hurt(BigInteger(250), false);
  EXPECT_LT(block.hp(), BigInteger(0));
  const engine::Transform* label = block.GetTransform().Find("p/text/Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetGameObject().GetComponent<engine::Text>()->GetText(), "0");
}

TEST_F(EnemyWorld, ABlockUnderAContainerMovesWhileACapturedOneStaysAtItsPoint) {
  engine::GameObject& container = Scene().CreateObject("container");
  Enemy& free = Spawn(EnemyType::Enemy01, {0.0f, 0.0f, 0.0f}, 1, BigInteger(100), {1.0f, 0.0f, 0.0f});
  free.GetTransform().SetParent(&container.GetTransform());

  Enemy& held = Spawn(EnemyType::Enemy01, {3.0f, 0.0f, 3.0f});
  engine::GameObject& point = Scene().CreateObject("point");
  point.GetTransform().SetPosition({-2.0f, 0.0f, 5.0f});
  point.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // its up vector points along +z
  // Both blocks share this parent, so having a parent cannot by itself explain why one moves and
  // the other stays.
  held.GetTransform().SetParent(&container.GetTransform());
  held.SetCaptured(true);
  held.followTarget = &point;

  RunSeconds(0.5);
  EXPECT_GT(free.GetTransform().Position().x, 1.0f);
  // A captured block sits on the followed point, pushed out along the point's up vector by its own
  // body radius in world size. The up vector is +z here, so the offset is added to z = 5.
  const float pushOut = EnemyTemplates::kBodyRadius * held.GetTransform().LossyScale().x;
  EXPECT_TRUE(engine::NearlyEqual(held.GetTransform().Position(), {-2.0f, 0.0f, 5.0f + pushOut}));
}

// The block lives three times. The first life leaves altered state, references and timers behind,
// the second starts a move along a path and is cut short, and the third must show no trace of
// either.
TEST_F(EnemyWorld, AReusedBlockStartsItsNewLifeAfresh) {
  Enemy& block = Spawn(EnemyType::Enemy01, {2.0f, 0.0f, 2.0f});
  RunSeconds(1.0);
  // What the first life leaves behind.
  engine::GameObject& body = *block.bodyCollider();
  body.GetComponent<engine::SphereCollider>()->SetRadius(0.9f);
  body.GetComponent<engine::SphereCollider>()->SetEnabled(false);
  body.SetActive(false);
  engine::GameObject& mark = Scene().CreateObject("mark");
  block.followTarget = &mark;
  block.blackHole = &mark;
  block._player = &Ship();
  Enemy& other = Spawn(EnemyType::Enemy02, {-3.0f, 0.0f, 3.0f});
  block._warningEnemy.emplace_back(&other);
  block._enemys_connect.emplace_back(&other);
  block.SetCaptured(true);
  block.BodyOnTriggerEnter2D(Toucher(Scene(), "PlayerBullet"));
  enemies->Recycle(&block);

  const std::vector<engine::Vector3> path{{2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, -4.0f}};
  // Creating the block with a path and recycling it at once leaves that movement unfinished, which
  // is what the position check at the end looks for.
  ASSERT_EQ(enemies->Create(EnemyType::Enemy01, {}, 1, BigInteger(100), {}, &path), &block);
  enemies->Recycle(&block);
  ASSERT_EQ(&Spawn(EnemyType::Enemy01, {4.0f, 0.0f, 4.0f}, 1, BigInteger(100), {}), &block);
  level->leveling = false;  // only a leftover tween could move it now

  EXPECT_TRUE(body.ActiveSelf());
  EXPECT_TRUE(body.GetComponent<engine::SphereCollider>()->Enabled());
  EXPECT_FLOAT_EQ(body.GetComponent<engine::SphereCollider>()->Radius(), EnemyTemplates::kBodyRadius);
  EXPECT_FALSE(block.followTarget);
  EXPECT_FALSE(block.blackHole);
  EXPECT_FALSE(block._player);
  EXPECT_TRUE(block._warningEnemy.empty());
  EXPECT_TRUE(block._enemys_connect.empty());
  EXPECT_FALSE(block.IsCaptured());
  // The bullet hit in the first life scheduled this call to end the slow-down; it must not fire in
  // the new life.
  EXPECT_FALSE(block.IsInvoking("DisAnimator"));
  // The first life lasted 1.0 second, so its protection timer would be 2.5 seconds old by now and
  // would have run out. The new life is only 1.5 seconds old and must still be protected.
  RunSeconds(1.5);  // the first life's protection would have ended by now
  EXPECT_TRUE(block.ignore1s());
  EXPECT_TRUE(engine::NearlyEqual(block.GetTransform().Position(), {4.0f, 0.0f, 4.0f}));
}

}  // namespace
}  // namespace game::enemy_test
