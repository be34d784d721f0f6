// The bosses: asleep in the scene, woken once by the boss event, their attacks, their death and the
// level that can end once they are gone.
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/NavAgent.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/enemy/Boss02.h"
#include "game/enemy/BossBase.h"
#include "game/enemy/BossTemplates.h"
#include "game/enemy/PowerBoss.h"
#include "tests/enemy/EnemyWorld.h"
#include "tests/level/LevelWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace game::enemy_test {
namespace {

// One boss for BossCycle, with the timing and size of its first call-in. The last part of the path
// becomes the name of the test.
struct BossCase {
  std::string_view path;
  float firstCallIn;  // seconds from waking to the first blocks called in
  int calledIn;       // blocks per call
};

// A normal level in play with its table row, one enemy type and the ship far from the field, so that
// nothing hurts it.
class BossWorld : public EnemyWorld {
 public:
  // The templates have to be registered before Place can instantiate a boss by its path. The row
  // is fetched, changed and set back, and its blood_total of 1000 is what the 3000 hit points
  // expected in BossCycle rest on.
  BossWorld() {
    BossTemplates::RegisterAll();
    LevelConfig row = level->levelConfig();
    row.blood_total = "1000";
    level->SetlevelConfig(row);
    level->_enemyTypePool = {"1"};
    level->_createEnemying = false;  // the plan is empty and spawned
    Ship({30.0f, 0.0f, -30.0f});
  }

  // Puts a boss under a parent object of its own and steps one frame before handing out its
  // component. The result is null if the template has no such component, which BossCycle asserts
  // against first.
  template <typename Boss = BossBase>
  Boss* Place(std::string_view path) {
    engine::GameObject* made = engine::Resources::Instantiate(path, &Scene().CreateObject("map_boss"));
    made->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    StepFrame();
    return made->GetComponent<Boss>();
  }
};

class BossCycle : public BossWorld, public ::testing::WithParamInterface<BossCase> {
 public:
  BossCycle() : boss(Place(GetParam().path)) {}

  // Compares with exactly one, so a boss entered twice counts as not listed and fails the test
  // too.
  bool Listed() const { return std::count(enemies->_enemysCache.begin(), enemies->_enemysCache.end(), boss) == 1; }
  // The blocks called in are the active enemies less the boss, which counts as one of them while
  // it is listed.
  int CalledIn() const { return enemies->activeEnemyCount() - (Listed() ? 1 : 0); }
  const std::string& Animation() const { return boss->skeletonAnimation->AnimationName(); }
  void KillCalledIn() {
    // Walks over a copy, because a death may change the cache during the loop. Entries can be
    // empty, hence the check before use.
    for (const engine::Ref<Enemy>& block : std::vector(enemies->_enemysCache)) {
      if (block && block.Get() != boss) block->Hurt(block->hp(), false);
    }
  }

  BossBase* boss = nullptr;
};

TEST_P(BossCycle, SleepsWakesOnceAttacksDiesAndLetsTheLevelEnd) {
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->hp(), BigInteger(3000));
  EXPECT_FALSE(boss->bodyCollider()->ActiveSelf());
  EXPECT_FALSE(Listed());
  EXPECT_EQ(Animation(), "wait");

  // An event sent while the object is inactive must not wake the boss, nor be made up for once it
  // is active again.
  boss->GetGameObject().SetActive(false);
  level->event_boss_come.SendEvent();
  boss->GetGameObject().SetActive(true);
  EXPECT_FALSE(boss->aiActive);

  level->event_boss_come.SendEvent();
  // The second event must change nothing: the boss is listed once and adds 1, not 2, to the
  // level's total.
  level->event_boss_come.SendEvent();
  EXPECT_TRUE(boss->aiActive);
  EXPECT_TRUE(Listed());
  EXPECT_EQ(level->level_enemy_count_total, 1);
  EXPECT_EQ(Animation(), "boss comeing");
  EXPECT_TRUE(boss->bodyCollider()->ActiveSelf());

  // The margin of 0.2 s lets the call-in happen before the count. For Boss02 that is 9.7 s after
  // waking, with 6 blocks and a level total of 7.
  RunSeconds(GetParam().firstCallIn + 0.2);
  EXPECT_EQ(CalledIn(), GetParam().calledIn);
  EXPECT_EQ(level->level_enemy_count_total, 1 + GetParam().calledIn);
  EXPECT_NE(boss->target.Get(), nullptr);

  // Killed with a call-in pending and its power showing.
  auto* powered = dynamic_cast<PowerBoss*>(boss);
  if (powered != nullptr) powered->power->SetActive(true);
  // Due half a second after the death, this call has to be dropped with it. The unchanged CalledIn
  // count after the recycle delay shows that it was.
  boss->Invoke("CreateEnemy", 0.5f);
  boss->Hurt(boss->hp(), false);
  EXPECT_FALSE(boss->aiActive);
  EXPECT_EQ(Animation(), "die");
  if (powered != nullptr) {
    EXPECT_FALSE(powered->power->ActiveSelf());
  }
  EXPECT_TRUE(boss->GetGameObject().ActiveSelf());  // its explosions first

  RunSeconds(BossBase::kRecycleDelay + 0.1);
  EXPECT_FALSE(boss->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Listed());
  EXPECT_EQ(CalledIn(), GetParam().calledIn);

  KillCalledIn();
  EXPECT_EQ(enemies->activeEnemyCount(), 0);
  // The boss counts as one death beside its blocks, for Boss01 1 + 3 = 4, and progress reaches 100
  // only when the deaths match the total.
  EXPECT_EQ(level->enemy_count_death(), level->level_enemy_count_total);
  EXPECT_EQ(level->levelProgress(), 100);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossCycle,
                         ::testing::Values(BossCase{BossTemplates::kBoss01, 10.0f, 3},
                                           BossCase{BossTemplates::kBoss02, 9.5f, 6},
                                           BossCase{BossTemplates::kBoss05, 12.0f, 4}),
                         [](const auto& instance) {
                           // Test names may not contain slashes, so only the part after the last
                           // one is used. Without a slash, rfind gives npos, and adding 1 wraps to
                           // 0, which keeps the whole path.
                           const std::string_view path = instance.param.path;
                           return std::string(path.substr(path.rfind('/') + 1));
                         });

class Boss02Fire : public BossWorld {
 public:
  // Initialised after the base class constructor has run, so the templates are already registered.
  Boss02* boss = Place<Boss02>(BossTemplates::kBoss02);
};

TEST_F(Boss02Fire, MarksOneSpotPerRowAndBurnsThemBeforeCallingIn) {
  // A fixed field makes the rows predictable: it is 24 deep from z 60, and an eighth of that is 3,
  // so the spots lie at z 63, 66, 69 and so on. Only x is left open within the field's width.
  Path_Camera::SetMIN_WORLD_REALTIME({-6.75f, 0.0f, 60.0f});
  Path_Camera::SetMAX_WORLD_REALTIME({6.75f, 0.0f, 84.0f});
  level->event_boss_come.SendEvent();
  // Called directly so that the test need not wait for the boss to choose this attack.
  boss->Warning();
  for (int i = 1; i <= Boss02::kSpots; ++i) {
    const engine::Vector3 spot = boss->t_posCache[static_cast<size_t>(i - 1)];
    EXPECT_FLOAT_EQ(spot.z, 60.0f + 24.0f * 0.125f * static_cast<float>(i));
    EXPECT_GE(spot.x, -6.75f);
    EXPECT_LE(spot.x, 6.75f);
  }
  RunSeconds(2.1);
  for (size_t i = 0; i < boss->fires.size(); ++i) {
    const engine::GameObject& fire = *boss->fires[i];
    EXPECT_TRUE(fire.ActiveInHierarchy());
    EXPECT_NE(fire.Name().find(GameValues::NAME_HUOZHU), std::string::npos);
    EXPECT_FLOAT_EQ(fire.GetTransform().Position().z, boss->t_posCache[i].z);
  }
  EXPECT_EQ(enemies->activeEnemyCount(), 1);  // the blocks come half a second after the fire
  // By now the fires have burnt out and one block per spot has joined the boss.
  RunSeconds(Boss02::kFireSeconds);
  EXPECT_EQ(enemies->activeEnemyCount(), 1 + Boss02::kSpots);
  EXPECT_FALSE(boss->fires[0]->ActiveInHierarchy());
}

TEST_F(Boss02Fire, APendingFireDoesNothingOnceTheLevelStops) {
  level->event_boss_come.SendEvent();
  boss->Warning();
  // Stopped after the warning, so the fire is already scheduled and has to check the level when it
  // comes due. The 3 seconds reach past the 2.1 s after which it burns in the test above. The one
  // enemy left is the boss.
  level->leveling = false;
  RunSeconds(3.0);
  EXPECT_FALSE(boss->fires[0]->ActiveInHierarchy());
  EXPECT_EQ(enemies->activeEnemyCount(), 1);
}

TEST_F(BossWorld, Boss05StandsForItsFirstFifteenSecondsAwakeThenHuntsTheShip) {
  BossBase* boss = Place(BossTemplates::kBoss05);
  // If these 3 seconds counted, the boss would be at 17.8 s by the first check and already have a
  // path. Counted from waking, the two checks fall at 14.8 s and 15.2 s, on either side of the
  // fifteen.
  RunSeconds(3.0);  // asleep time does not count
  level->event_boss_come.SendEvent();
  RunSeconds(14.8);
  EXPECT_FALSE(boss->mAgent->HasPath());
  RunSeconds(0.4);
  EXPECT_TRUE(boss->mAgent->HasPath());
}

TEST_F(BossWorld, ADyingBossClearedWithTheLevelIsNotCountedAgain) {
  BossBase* boss = Place(BossTemplates::kBoss01);
  level->event_boss_come.SendEvent();
  boss->Hurt(boss->hp(), false);
  // Clears the level while the killed boss is still waiting out its recycle delay. That pending
  // step must be dropped, or it would add a death to a level that has been emptied.
  enemies->ClearAllEnemy();
  RunSeconds(BossBase::kRecycleDelay + 0.1);
  EXPECT_EQ(level->enemy_count_death(), 0);
  EXPECT_FALSE(boss->IsInvoking());
}

// One way for a level to end, run while its boss is awake. The name becomes the name of the test.
struct LevelEnd {
  const char* name;
  std::function<void(level_test::LevelWorld&)> end;
};

class BossLeavesWithItsLevel : public level_test::LevelWorld, public ::testing::WithParamInterface<LevelEnd> {};

TEST_P(BossLeavesWithItsLevel, AndTheNextLevelStartsWithoutIt) {
  Data().UNLOCK_LEVEL_COUNT = 10;
  Enter(10);
  Step(0.3);
  // Held as a Ref and not a plain pointer because the test goes on to ask whether the boss is
  // gone: the Ref turns false once its object is destroyed, where a pointer would dangle.
  engine::Ref<BossBase> boss(level->levelCache->GetGameObject().GetComponentInChildren<BossBase>());
  ASSERT_TRUE(boss);
  level->event_boss_come.SendEvent();
  ASSERT_TRUE(boss->aiActive);
  GetParam().end(*this);
  // The ends take different times to remove the level, so this waits for its object to go, for 5
  // seconds at most, instead of stepping a fixed time.
  ASSERT_TRUE(RunUntil([this] { return !level->levelCache; }, 5.0));
  Step(0.1);
  // Only blocks from the templates are taken from the pool again: a boss kept there would pile up.
  EXPECT_FALSE(boss);
  EXPECT_EQ(enemies->PoolList("Boss01"), nullptr);
  EXPECT_EQ(enemies->activeEnemyCount(), 0);

  Enter(10);
  Step(0.3);
  const BossBase* next = level->levelCache->GetGameObject().GetComponentInChildren<BossBase>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, boss.Get());
  EXPECT_FALSE(next->aiActive);
  level->event_boss_come.SendEvent();
  // Counts the new boss after a fresh event: it wakes and is listed once, so the end of the
  // previous level has not left the next boss deaf to the event.
  EXPECT_EQ(std::count(enemies->_enemysCache.begin(), enemies->_enemysCache.end(), next), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BossLeavesWithItsLevel,
    ::testing::Values(LevelEnd{"Home", [](level_test::LevelWorld& w) { w.level->ExitLevel(false, true); }},
                      LevelEnd{"Lost",
                               [](level_test::LevelWorld& w) {
                                 w.level->reviveTimes = 1;
                                 w.level->HitPlayer();
                               }},
                      LevelEnd{"Won", [](level_test::LevelWorld& w) { w.level->Win(); }},
                      LevelEnd{"BossKilled",
                               [](level_test::LevelWorld& w) {
                                 BossBase* boss =
                                     w.level->levelCache->GetGameObject().GetComponentInChildren<BossBase>();
                                 boss->Hurt(boss->hp(), false);
                                 // Waits until the dead boss has been recycled before winning, so
                                 // this case covers a boss that left the enemy list ahead of its
                                 // level.
                                 w.Step(BossBase::kRecycleDelay + 0.1);
                                 w.level->Win();
                               }},
                      LevelEnd{"Cleared",
                               [](level_test::LevelWorld& w) {
                                 // The same exit as in the Home case, but with the level cleared
                                 // first, so the exit meets enemies that have already been
                                 // removed.
                                 w.level->ClearLevel();
                                 w.level->ExitLevel(false, true);
                               }}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace game::enemy_test
