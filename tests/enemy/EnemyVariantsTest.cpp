// The special block types: the healer and its links, the regenerator, the sprinter, the self-copier,
// the spawner, the bomber's explosion, and the star's capture and release.
#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/TriggerEventListener.h"
#include "game/enemy/EnemyHpLine.h"
#include "game/core/PhysicsLayers.h"
#include "tests/enemy/EnemyWorld.h"

#include <algorithm>
#include <functional>
#include <string>

namespace game::enemy_test {
namespace {

// Follows the special block types through their timed routines, mostly with ordinary movement
// switched off so that only the routine changes a block. VariantsWorld supplies that freeze, a
// reusable shot and a pool count, and StarWorld adds a star with checks for held and free blocks.
// StepWhile stops on the frame where a state changes, while RunSeconds places samples on either
// side of a known interval. Several tests also pool a block in the middle of its routine and reuse
// it, since a leftover timer or reference would reach into its next life.
bool Lists(const std::vector<engine::Ref<Enemy>>& list, const Enemy* block) {
  return std::find(list.begin(), list.end(), block) != list.end();
}

engine::GameObject& PartOf(const Enemy& block, std::string_view path) {
  return block.GetTransform().Find(path)->GetGameObject();
}

engine::SphereCollider& BodySphere(const Enemy& block) {
  return *block.bodyCollider()->GetComponent<engine::SphereCollider>();
}

// Steps frames while the condition holds, at most `frames` of them; true if it stopped holding.
bool StepWhile(EnemyWorld& world, const std::function<bool()>& condition, int frames = 600) {
  // The condition is tested before each step and once more for the result, so a condition with
  // side effects must give the same answer when repeated without a step in between. The frame
  // limit ends the wait if the state never changes.
  for (int i = 0; i < frames && condition(); ++i) world.StepFrame();
  return !condition();
}

class VariantsWorld : public EnemyWorld {
 public:
  // Blocks stay where they are put, so only the routines change them.
  void Freeze() { level->leveling = false; }
  void HitByShot(Enemy& block) { block.BodyOnTriggerEnter2D(shot_); }
  size_t Pooled(std::string_view name) const {
    const auto* list = enemies->PoolList(name);
    // A name that has no pool list yet counts as nothing pooled.
    return list != nullptr ? list->size() : 0;
  }

 private:
  engine::SphereCollider& shot_ = Toucher(Scene(), "PlayerBullet");
};

// The healer reads its reach every tenth of a second: a block is listed once while inside, dropped once outside,
// listed again when it comes back; a collider of no block is never listed.
TEST_F(VariantsWorld, TheHealerListsTheBlocksInItsReachOnceAndNothingElse) {
  Freeze();
  Enemy& healer = Spawn(EnemyType::Enemy02, {0.0f, 0.0f, 0.0f});
  Enemy& block = Spawn(EnemyType::Enemy01, {1.5f, 0.0f, 0.0f});
  // The stray gets the same layer as real block bodies, so the layer alone cannot keep it off the
  // list; the healer has to notice that it belongs to no block.
  Toucher(Scene(), "EnemyBulletStray", {-1.0f, 0.0f, 0.0f}).GetGameObject().SetLayer(PhysicsLayers::kBlockBody);
  const auto listed = [&] { return std::count(healer._warningEnemy.begin(), healer._warningEnemy.end(), &block); };
  struct Case {
    float x;
    long listed;
  };
  // The block starts inside, moves while staying inside, leaves, and comes back. The second step
  // would reveal a duplicate entry and the last one a block that is not picked up again.
  const Case path[] = {{1.5f, 1}, {2.0f, 1}, {12.0f, 0}, {1.0f, 1}};
  for (const Case& at : path) {
    block.GetTransform().SetPosition({at.x, 0.0f, 0.0f});
    RunSeconds(0.15);  // a physics step, then a look
    EXPECT_EQ(listed(), at.listed) << "block at " << at.x;
    // Its own body lies in its reach too, as it always did; the stray never counts.
    EXPECT_EQ(healer._warningEnemy.size(), static_cast<size_t>(at.listed) + 1) << "block at " << at.x;
  }
}

TEST_F(VariantsWorld, AHealerHealsTheBlocksInReachEveryHalfSecondAndDropsTheDeadOnes) {
  Freeze();
  // The healer's maximum of 50 differs from the target's 1000, so a gain of 5 can only be based on
  // the target's own maximum.
  Enemy& healer = Spawn(EnemyType::Enemy02, {0.0f, 0.0f, 0.0f}, 1, BigInteger(50));
  Enemy& near = Spawn(EnemyType::Enemy01, {1.5f, 0.0f, 0.0f}, 1, BigInteger(1000));
  Enemy& dead = Spawn(EnemyType::Enemy01, {-1.5f, 0.0f, 0.0f}, 1, BigInteger(1000));
  const Enemy& far = Spawn(EnemyType::Enemy01, {6.0f, 0.0f, 0.0f}, 1, BigInteger(1000));
  RunSeconds(0.05);
  ASSERT_TRUE(Lists(healer._warningEnemy, &near));
  ASSERT_TRUE(Lists(healer._warningEnemy, &dead));

  bool linked = false;
  Scene().ForEachObject([&](const engine::GameObject& object) {
    const EnemyHpLine* link = object.GetComponent<EnemyHpLine>();
    if (link == nullptr || !link->Linked() || link->line()->PositionCount() != 2) return;
    const std::vector<engine::Vector3>& ends = link->line()->Positions();
    // The healer can have a line to more than one block, so one match is enough and later objects
    // must not undo it.
    linked = linked || (engine::NearlyEqual(ends[0], healer.GetTransform().Position()) &&
                        engine::NearlyEqual(ends[1], near.GetTransform().Position()));
  });
  EXPECT_TRUE(linked);

  // Setting the hit points directly leaves the block in play at zero, so the healer has to drop it
  // itself instead of relying on its removal.
  dead.SetHp(BigInteger(0));
  RunSeconds(0.35);
  // About 0.4 seconds have passed, so no healing is due yet. The samples at 0.6 and 1.1 seconds
  // then see one and two rounds of 5, which also take the block above its maximum.
  EXPECT_EQ(near.hp(), BigInteger(1000));
  RunSeconds(0.2);
  EXPECT_EQ(near.hp(), BigInteger(1005));  // a 200th of its own maximum
  EXPECT_FALSE(Lists(healer._warningEnemy, &dead));
  EXPECT_EQ(dead.hp(), BigInteger(0));
  RunSeconds(0.5);
  EXPECT_EQ(near.hp(), BigInteger(1010));
  EXPECT_EQ(far.hp(), BigInteger(1000));
}

TEST_F(VariantsWorld, ARegeneratorGainsAHundredthOfItsMaximumEveryFifthOfASecondWithoutCap) {
  Freeze();
  const Enemy& block = Spawn(EnemyType::Enemy06, {}, 1, BigInteger(1000));
  RunSeconds(0.15);
  EXPECT_EQ(block.hp(), BigInteger(1000));
  RunSeconds(0.95);
  // By 1.1 seconds there have been five gains of 1000 / 100 = 10, at 0.2, 0.4, 0.6, 0.8 and 1.0,
  // which carries the block past its maximum.
  EXPECT_EQ(block.hp(), BigInteger(1050));
}

TEST_F(VariantsWorld, ASprinterDoublesItsSpeedAndSpinsFiveTimesFasterThenReturnsToItsRecordedSpeed) {
  Enemy& block = Spawn(EnemyType::Enemy03, {}, 1, BigInteger(1000000));
  const float normal = 3.0f;
  // The first sprint is already under way when the block spawns, so the normal speed is written as
  // a constant and not read from the block.
  EXPECT_FLOAT_EQ(block.moveSpeed(), 2.0f * normal);
  EXPECT_FLOAT_EQ(block.rotSpeedA(), 500.0f);
  RunSeconds(3.1);
  EXPECT_FLOAT_EQ(block.moveSpeed(), normal);
  EXPECT_FLOAT_EQ(block.rotSpeedA(), 100.0f);

  // Slowed by hits when the next sprint begins: the sprint still ends on the normal speed.
  ASSERT_TRUE(StepWhile(*this, [&] {
    // Between sprints the repeated hits hold the speed at 0.7 * 3 = 2.1. When a sprint starts it
    // doubles to 4.2, above normal, and the wait ends without another hit.
    if (block.moveSpeed() > normal) return false;
    HitByShot(block);
    return true;
  }));
  EXPECT_FLOAT_EQ(block.moveSpeed(), 2.0f * 0.7f * normal);
  RunSeconds(3.2);
  // Had the sprint restored the speed it found at its start, the block would be left at 2.1
  // instead of 3.
  EXPECT_FLOAT_EQ(block.moveSpeed(), normal);
  EXPECT_FLOAT_EQ(block.rotSpeedA(), 100.0f);
}

TEST_F(VariantsWorld, ASelfCopierPosesUntouchableThenLeavesACopyWithItsCurrentHitPoints) {
  Enemy& block = Spawn(EnemyType::Enemy07, {}, 2, BigInteger(500));
  const float normal = block.moveSpeed();
  // The current hit points are set apart from the maximum of 500, so the copy shows which of the
  // two it was given.
  block.SetHp(BigInteger(321));
  const int32_t expected = level->level_enemy_count_total;
  // Hit until the pose begins: a pending slow-down must not end the pose.
  ASSERT_TRUE(StepWhile(*this, [&] {
    // The body is switched off when the pose begins. Checking this before hitting means that the
    // last hit comes just before the pose, with its slow-down still pending.
    if (!block.bodyCollider()->ActiveSelf()) return false;
    HitByShot(block);
    return true;
  }));
  EXPECT_FLOAT_EQ(block.moveSpeed(), 0.0f);
  EXPECT_FALSE(block.IsInvoking("DisAnimator"));
  // This outlasts the tenth of a second a slow-down takes to end, so a timer that survived would
  // have restored the speed by now.
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(block.moveSpeed(), 0.0f);
  EXPECT_FALSE(block.bodyCollider()->ActiveSelf());
  EXPECT_EQ(enemies->activeEnemyCount(), 1);

  // Together with the 0.2 seconds above this makes 3.1 since the pose began, by which time the
  // body is back and the copy is out.
  RunSeconds(2.9);
  EXPECT_TRUE(block.bodyCollider()->ActiveSelf());
  EXPECT_FLOAT_EQ(block.moveSpeed(), normal);
  ASSERT_EQ(enemies->activeEnemyCount(), 2);
  const Enemy& copy = *enemies->_enemysCache.back();
  EXPECT_EQ(copy.type(), EnemyType::Enemy07);
  EXPECT_EQ(copy.bigLv(), 2);
  EXPECT_EQ(copy.hp(), block.hp());
  EXPECT_LT(copy.direction().z, 0.0f);
  EXPECT_EQ(level->level_enemy_count_total - expected, 3);
  RunSeconds(5.5);
  EXPECT_EQ(enemies->activeEnemyCount(), 2);  // the first one copies only once
}

TEST_F(VariantsWorld, ALargeSpawnerReleasesTwoSmallBlocksEveryTwoSecondsThatDoNotSpawn) {
  struct Case {
    int32_t bigLv;
    int spawnedBy4s;
  };
  for (const Case& c : {Case{2, 4}, Case{1, 0}}) {
    // Clearing first puts the spawner at index 0 of an empty list, which is why the loop over the
    // released blocks starts at 1.
    enemies->ClearAllEnemy();
    const int32_t expected = level->level_enemy_count_total;
    const Enemy& spawner = Spawn(EnemyType::Enemy11, {}, c.bigLv, BigInteger(95));
    EXPECT_FLOAT_EQ(spawner.rotSpeedA(), 0.0f);
    RunSeconds(4.1);
    // Size 2 releases two blocks at 2 seconds and two more at 4, and size 1 releases none. An
    // exact count also shows that the first pair, itself 2 seconds old by then, has added nothing.
    ASSERT_EQ(enemies->activeEnemyCount(), 1 + c.spawnedBy4s) << c.bigLv;
    EXPECT_EQ(level->level_enemy_count_total - expected, c.spawnedBy4s) << c.bigLv;
    for (size_t i = 1; i < enemies->_enemysCache.size(); ++i) {
      const Enemy& small = *enemies->_enemysCache[i];
      EXPECT_EQ(small.type(), EnemyType::Enemy11);
      EXPECT_EQ(small.bigLv(), 1);
      // A tenth of the spawner's 95 hit points, cut to a whole number, is 9.
      EXPECT_EQ(small.maxHp(), BigInteger(9));
    }
  }
}

TEST_F(VariantsWorld, ABomberFlashesThreeTimesThenTouchesAWiderAreaAndOnlyThenLeavesPlay) {
  Freeze();
  Enemy& bomber = Spawn(EnemyType::Enemy08, {}, 1, BigInteger(10));
  // Out of reach of the body, inside reach of the blast.
  const float body = EnemyTemplates::kBodyRadius * bomber.GetTransform().LossyScale().x;
  // The centre is placed at the two radii plus 0.1, which leaves a gap of 0.1 between the
  // surfaces. The blast adds half the body radius, and that has to close the gap.
  engine::SphereCollider& ship = Toucher(Scene(), "Player", {body + 0.35f + 0.1f, 0.0f, 0.0f});
  ship.SetRadius(0.35f);
  int touches = 0;
  TriggerEventListener::Get(ship.GetGameObject())->mTriggerEnter.AddListener([&](engine::Collider& other) {
    // Only contact with the bomber's own body collider is counted, because the blast is that same
    // collider made wider.
    if (&other.GetGameObject() == bomber.bodyCollider()) ++touches;
  });
  RunSeconds(0.1);
  ASSERT_EQ(touches, 0);

  const int32_t deaths = level->enemy_count_death();
  bomber.Hurt(bomber.hp(), false);
  // The killing hit only hides the block's visible part. The object has to stay active and listed,
  // since its explosion has yet to run.
  EXPECT_TRUE(bomber.GetGameObject().ActiveSelf());
  EXPECT_EQ(enemies->activeEnemyCount(), 1);
  EXPECT_FALSE(PartOf(bomber, "p").ActiveSelf());
  engine::GameObject& flash = PartOf(bomber, "enemy08_bomb_effect");
  // The first flash may already be showing right after the hit, so it is counted here; the loop
  // below counts only changes from hidden to shown.
  int flashes = flash.ActiveSelf() ? 1 : 0;
  bool wasShown = flash.ActiveSelf();
  ASSERT_TRUE(StepWhile(*this, [&] {
    if (flash.ActiveSelf() && !wasShown) ++flashes;
    wasShown = flash.ActiveSelf();
    // The radius keeps its exact constant until the blast changes it, so the equality test finds
    // the frame on which the area widens.
    return BodySphere(bomber).Radius() == EnemyTemplates::kBodyRadius;
  }));
  EXPECT_EQ(flashes, 3);
  EXPECT_FLOAT_EQ(BodySphere(bomber).Radius(), EnemyTemplates::kBodyRadius * 1.5f);
  // The death is not counted when the blast begins, only once the bomber has left play.
  EXPECT_EQ(level->enemy_count_death(), deaths);

  RunSeconds(0.25);
  EXPECT_EQ(touches, 1);
  EXPECT_FALSE(bomber.GetGameObject().ActiveSelf());
  EXPECT_EQ(enemies->activeEnemyCount(), 0);
  EXPECT_EQ(level->enemy_count_death(), deaths + 1);
  // The normal radius is back when the block is pooled, so its next life does not begin with the
  // blast's reach.
  EXPECT_FLOAT_EQ(BodySphere(bomber).Radius(), EnemyTemplates::kBodyRadius);
}

TEST_F(VariantsWorld, ABomberClearedWithTheLevelMidExplosionIsPooledOnceAndStartsAfreshWhenReused) {
  Freeze();
  Enemy& bomber = Spawn(EnemyType::Enemy08, {}, 1, BigInteger(10));
  bomber.Hurt(bomber.hp(), false);
  RunSeconds(0.3);
  enemies->ClearAllEnemy();
  // The count is read after the clear, so a later rise could only come from the interrupted
  // explosion finishing anyway.
  const int32_t deaths = level->enemy_count_death();
  // A full second is more than the rest of the explosion needs, so a routine still running would
  // have pooled the bomber a second time.
  RunSeconds(1.0);
  EXPECT_FALSE(bomber.GetGameObject().ActiveSelf());
  EXPECT_EQ(Pooled("Enemy008"), 1u);
  EXPECT_EQ(level->enemy_count_death(), deaths);

  ASSERT_EQ(&Spawn(EnemyType::Enemy08, {}, 1, BigInteger(10)), &bomber);
  EXPECT_TRUE(PartOf(bomber, "p").ActiveSelf());
  EXPECT_FALSE(PartOf(bomber, "enemy08_bomb_effect").ActiveSelf());
  // If the old explosion were still running, it would take the reused bomber out of play during
  // this second.
  RunSeconds(1.0);
  EXPECT_TRUE(bomber.GetGameObject().ActiveSelf());
  EXPECT_EQ(enemies->activeEnemyCount(), 1);
}

class StarWorld : public VariantsWorld {
 public:
  StarWorld() {
    // Movement is frozen before the star is spawned, so its points stay where the tests read them.
    Freeze();
    star = &Spawn(EnemyType::Enemy09, {}, 1, BigInteger(100));
  }
  // Points are numbered from 1, so point 2 is the part named startPoint02.
  engine::Vector3 PointAt(const Enemy& block, int point) const {
    return PartOf(block, "p/ornament/startPoint0" + std::to_string(point)).GetTransform().Position();
  }
  engine::Collider& Body(const Enemy& block) const {
    return *block.bodyCollider()->GetComponent<engine::SphereCollider>();
  }
  bool Holds(const Enemy& captor, const Enemy& block) const {
    // Holding is recorded in three places that must agree: the block's flag, its parent and the
    // captor's list. A release has to undo each of them.
    return block.IsCaptured() && block.GetTransform().Parent() == &captor.GetTransform() &&
           Lists(captor._enemys_connect, &block);
  }
  bool Free(const Enemy& block) const { return !block.IsCaptured() && block.GetTransform().Parent() == nullptr; }

  Enemy* star = nullptr;
};

TEST_F(StarWorld, AStarCapturesBlocksTouchingItsPointsOnlyAfterTwoSeconds) {
  Enemy& early = Spawn(EnemyType::Enemy01, PointAt(*star, 2));
  RunSeconds(1.0);
  EXPECT_TRUE(Free(early));
  // The total is now 2.1 seconds, so the star is armed. The early block has been touching since
  // before that, and a lasting contact does not count as a new one.
  RunSeconds(1.1);
  EXPECT_TRUE(Free(early));  // its contact began before the star was armed

  // This block appears on a point of the armed star, so its contact is new and leads to a capture
  // through real physics.
  Enemy& late = Spawn(EnemyType::Enemy01, PointAt(*star, 1));
  RunSeconds(0.05);
  ASSERT_TRUE(Holds(*star, late));
  EXPECT_EQ(late.followTarget.Get(), &PartOf(*star, "p/ornament/startPoint01"));
}

TEST_F(StarWorld, ABlockHeldByOneStarIsNotTakenByAnotherNorDoesAHeldStarTakeItsCaptor) {
  Enemy& other = Spawn(EnemyType::Enemy09, {5.0f, 0.0f, 5.0f});
  Enemy& block = Spawn(EnemyType::Enemy01, {-5.0f, 0.0f, 5.0f});
  // Both stars have to be armed by now; otherwise the second star's refusal would prove nothing
  // about the block being held.
  RunSeconds(2.1);
  // The point handlers are called directly, so the blocks can stand well away from the star and no
  // physics contact interferes.
  star->StarPoint03TrigggerEnter(Body(block));
  ASSERT_TRUE(Holds(*star, block));
  other.StarPoint01TrigggerEnter(Body(block));
  EXPECT_TRUE(Holds(*star, block));
  EXPECT_TRUE(other._enemys_connect.empty());

  star->StarPoint04TrigggerEnter(Body(other));
  ASSERT_TRUE(Holds(*star, other));
  // If a held star could take its captor, each would become the other's parent, so the request
  // must be ignored.
  other.StarPoint05TrigggerEnter(Body(*star));
  EXPECT_TRUE(Free(*star));
  // A star's own body can reach its handlers as well, and it must not end up in its own list.
  star->StarPoint02TrigggerEnter(Body(*star));
  EXPECT_FALSE(Lists(star->_enemys_connect, star));
}

TEST_F(StarWorld, TheStarsDeathReleasesItsBlocksWhereTheyStandStillInPlay) {
  Enemy& block = Spawn(EnemyType::Enemy01, {-5.0f, 0.0f, 5.0f}, 1, BigInteger(100), {0.6f, 0.0f, -0.8f});
  RunSeconds(2.1);
  star->StarPoint05TrigggerEnter(Body(block));
  ASSERT_TRUE(Holds(*star, block));
  // The position is read after the capture, so the release is compared with where the star was
  // holding the block.
  const engine::Vector3 at = block.GetTransform().Position();
  star->Hurt(star->hp(), false);
  EXPECT_FALSE(star->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Free(block));
  EXPECT_FALSE(block.followTarget);
  EXPECT_TRUE(block.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Lists(enemies->_enemysCache, &block));
  EXPECT_TRUE(engine::NearlyEqual(block.GetTransform().Position(), at));
  // The heading given at spawn survives both the capture and the release, so the block can carry
  // on in its old direction.
  EXPECT_TRUE(engine::NearlyEqual(block.direction(), {0.6f, 0.0f, -0.8f}));
}

TEST_F(StarWorld, ClearingTheFieldLetsGoOfEveryHeldBlockSoAReusedStarCarriesNothing) {
  Enemy& block = Spawn(EnemyType::Enemy01, {-5.0f, 0.0f, 5.0f});
  RunSeconds(2.1);
  star->StarPoint01TrigggerEnter(Body(block));
  ASSERT_TRUE(Holds(*star, block));
  enemies->ClearAllEnemy();
  // The block has to lose its parent when the field is cleared. If it stayed a child of the pooled
  // star, it would come back into the scene along with the star.
  EXPECT_TRUE(Free(block));
  EXPECT_FALSE(block.GetGameObject().ActiveSelf());

  ASSERT_EQ(&Spawn(EnemyType::Enemy09), star);
  EXPECT_TRUE(star->_enemys_connect.empty());
  EXPECT_FALSE(block.GetGameObject().ActiveSelf());
  // A reused star has to wait out its two seconds again before it can capture.
  RunSeconds(2.1);
  // The old block, reused, can be taken again.
  ASSERT_EQ(&Spawn(EnemyType::Enemy01, {-5.0f, 0.0f, 5.0f}), &block);
  star->StarPoint01TrigggerEnter(Body(block));
  EXPECT_TRUE(Holds(*star, block));
}

}  // namespace
}  // namespace game::enemy_test
