// The ship manager: the companion's summon and its reuse, weapon fitting, the weapon draw and the
// weapon table's values.
#include "tests/player/ShipWorld.h"

#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "game/data/FuWuQiProperty.h"
#include "game/player/WuQi.h"

#include <array>
#include <map>

namespace game::ship_test {
namespace {

// Drives the ship manager through its public calls and reads the results from its members, the
// ship's weapon mount and the log. The companion test runs on game time measured from the first
// summon. The weapon tests set the game data or rewrite a table first, because the manager reads
// its choice from there when it is called.
class PlayerManagerTest : public ShipWorld {};

TEST_F(PlayerManagerTest, TheCompanionFightsLeavesAndComesBackAsTheSameShip) {
  const double start = Now();
  props->GetProp(PropType::ZhaoHuanDuiYou);
  Player* companion = players->player_2.Get();
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->type, PlayerType::Player2);
  EXPECT_EQ(companion->GetTransform().Position(), PlayerUIAnimation::POSITION_PLAYER_INIT);

  RunUntil(start + 11.0);  // on its way out
  ASSERT_EQ(players->player_2.Get(), companion);
  // This second summon comes at 11 s, while the companion is leaving. It must keep the same ship,
  // neither dropping it nor making another.
  props->GetProp(PropType::ZhaoHuanDuiYou);
  RunUntil(start + 14.5);
  EXPECT_EQ(players->player_2.Get(), companion) << "a summon while it leaves keeps it";
  EXPECT_TRUE(companion->GetGameObject().ActiveSelf());

  // This is 13.2 s after the second summon, so the stay was counted anew from there. The manager
  // lets go of the ship but only hides it, which is why companion can still be read and shown
  // again.
  RunUntil(start + 24.2);
  EXPECT_FALSE(players->player_2);
  EXPECT_FALSE(companion->GetGameObject().ActiveSelf());
  props->GetProp(PropType::ZhaoHuanDuiYou);
  EXPECT_EQ(players->player_2.Get(), companion);
  EXPECT_TRUE(companion->GetGameObject().ActiveSelf());
}

TEST_F(PlayerManagerTest, TheEquippedWeaponIsFittedOnceAndAMissingTemplateLeavesTheShipWithout) {
  for (const char* name : {"WuQi/WuQi001", "WuQi/WuQi002"}) {
    engine::Resources::RegisterTemplate(name, [](engine::GameObject& root) { root.AddComponent<WuQi>(); });
  }
  GameData& record = data->gameData;
  // FUWUQI_ID is a position in this pool, not a weapon type. Position 2 holds type 4, and template
  // numbers are one above the type, so it asks for WuQi005, which is not registered.
  record.FUWUQI_POOL = {FuWuQiProperty(0, {}), FuWuQiProperty(1, {}), FuWuQiProperty(4, {})};
  engine::Transform& mount = *ship->GetTransform().Find("WuQi");

  record.FUWUQI_ID = 0;
  players->RefreshWuQi();
  record.FUWUQI_ID = 1;
  players->RefreshWuQi();
  // A frame passes before the mount is counted; the first weapon must have left it by then.
  StepFrame();
  ASSERT_TRUE(players->wuQi);
  EXPECT_EQ(players->wuQi->GetGameObject().Name(), "WuQi002");
  EXPECT_EQ(mount.ChildCount(), 1);
  players->SetShot(true);
  EXPECT_TRUE(players->wuQi->IsFiring());

  // Has to exist before the refresh, or the message about the missing template would go by
  // unrecorded.
  const engine::LogCapture log;
  record.FUWUQI_ID = 2;
  players->RefreshWuQi();
  StepFrame();
  EXPECT_FALSE(players->wuQi);
  EXPECT_EQ(mount.ChildCount(), 0);
  EXPECT_TRUE(log.Contains("WuQi/WuQi005"));
  // No weapon is fitted now, so this checks that stopping the fire copes with an empty slot.
  players->SetShot(false);

  players->player = nullptr;
  players->CreateWuQi(0);
  EXPECT_TRUE(log.Contains("没有飞机"));
}

TEST_F(PlayerManagerTest, RandomGetWuQiDrawsByTheLimitTableWeights) {
  struct Case {
    std::array<int, 10> weights;  // -1: no row for the type
    std::map<int32_t, double> shares;
  };
  // A share is the weight over the sum: 5 of 20 is 0.25. Types without a row count as nothing, and
  // when every weight is 0 the answer is type 0.
  const Case cases[] = {
      {{0, 5, 0, 5, 0, 0, 0, 0, 0, 10}, {{1, 0.25}, {3, 0.25}, {9, 0.5}}},
      {{-1, -1, -1, 5, -1, -1, -1, -1, -1, 5}, {{3, 0.5}, {9, 0.5}}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {{0, 1.0}}},
  };
  constexpr int kDraws = 4000;
  for (const Case& c : cases) {
    std::string rows;
    for (int type = 0; type < 10; ++type) {
      if (c.weights[type] < 0) continue;
      rows += "<limitConfig id=\"" + std::to_string(type) + "\" drop_probability=\"" + std::to_string(c.weights[type]) +
              "\" arealv_highest=\"5\" frequency_highest=\"5\" strength_highest=\"40\" firepower_highest=\"300\" />";
    }
    WriteTable("limitConfig", rows);
    // The rows only take effect once the table is loaded again, so each case reloads it before
    // drawing.
    ASSERT_TRUE(ConfigLoadManager::limitConfigM().LoadData());
    std::map<int32_t, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[players->RandomGetWuQi()];
    // Counting the distinct types catches even a single draw of a type whose weight is 0 or whose
    // row is missing.
    ASSERT_EQ(drawn.size(), c.shares.size());
    for (const auto& [type, share] : c.shares) EXPECT_NEAR(drawn[type] / double(kDraws), share, 0.03) << type;
  }

  engine::Random::InitState(7);
  players->RandomGetWuQi();  // every weight is 0 now
  const uint64_t next = engine::Random::NextU64();
  // Seeding again with the same value makes the generator repeat itself. If the call above had
  // drawn a number, next would be the second of the sequence and not the first.
  engine::Random::InitState(7);
  EXPECT_EQ(engine::Random::NextU64(), next) << "nothing was drawn";
}

TEST_F(PlayerManagerTest, GetConfigWuQiReadsTheColumnsOfTheTypeAndTheFrostWeaponHasNoFirepower) {
  // In these values the first digit differs for each column and the last is the level asked for,
  // so a mixed-up column or row shows in the result.
  const std::optional<ConfigFuWuQi> turret = players->GetConfigWuQi(WuQiType::WuQI03, 2);
  ASSERT_TRUE(turret);
  EXPECT_EQ(turret->shotSpeed, "122");
  EXPECT_EQ(turret->atk, "222");
  EXPECT_EQ(turret->price_shotSpeed, "322");
  EXPECT_EQ(turret->price_atk, "422");

  const std::optional<ConfigFuWuQi> frost = players->GetConfigWuQi(WuQiType::WuQI08, 1);
  ASSERT_TRUE(frost);
  EXPECT_EQ(frost->shotSpeed, "171");
  // This weapon has a shot speed from the table, but its attack and the price of it are fixed at
  // "0".
  EXPECT_EQ(frost->atk, "0");
  EXPECT_EQ(frost->price_atk, "0");

  const engine::LogCapture log;
  EXPECT_FALSE(players->GetConfigWuQi(10, 1));
  EXPECT_FALSE(players->GetConfigWuQi(0, 3));
  // An unknown type and an unknown level each return nothing and write exactly one line.
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace game::ship_test
