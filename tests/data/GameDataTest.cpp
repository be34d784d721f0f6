// The record's defaults and its observable properties: every write raises its event, equal or not.
#include "game/data/GameData.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/data/GameDataManager.h"
#include "tests/data/FixedClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace game {
namespace {

// Exercises the save record on its own and then inside its manager. The first three tests build
// bare GameData objects and read back the defaults and the capped event balance. The last one puts
// a GameDataManager into an engine scene, because the events that property writes raise are
// members of that manager, and binds a Counter to one event at a time to count the raises.
struct Counter {
  int raised = 0;
  void Raise() { ++raised; }
};

TEST(GameData, NewRecordHoldsTheDefaults) {
  // The clock has to stand before the record is built: TIME_GET_GOLD_LAST comes out as the fixed
  // instant, and the text compared below would differ on each run with the real one.
  const FixedClock clock;
  const GameData data;

  EXPECT_FALSE(data.key);
  EXPECT_EQ(data.TIME_GET_GOLD_LAST.ToString(), "2019-10-09T14:03:07.5+08:00");
  EXPECT_TRUE(data.FUWUQI_POOL.empty());
  EXPECT_TRUE(data.HEXIN_POOL.empty());
  EXPECT_TRUE(data.HEXIN_CHIP_COUNT.empty());
  EXPECT_EQ(data.teach, std::vector<int32_t>(8, 0));
  EXPECT_EQ(data.PLAYER_ATK_LV, 1);
  EXPECT_EQ(data.UNLOCK_LEVEL_COUNT, 1);
  EXPECT_TRUE(data.ACTIVITE_ENDTIME_MONEY.IsMinValue());
  EXPECT_FALSE(data.REWARD_DAY7_WUQI);
  EXPECT_EQ(data.GOLD_COUNT(), 500);
  EXPECT_EQ(data.TICKETS_COUNT(), 100);
  EXPECT_EQ(data.DIAMOND_COUNT(), 0);
  // The ceiling is drawn per record, so only its range can be checked, not one value.
  EXPECT_GE(data.MONEY_COUNT_LIMIT(), 9.55f);
  EXPECT_LE(data.MONEY_COUNT_LIMIT(), 9.78f);
}

TEST(GameData, EventBalanceIsCutToTheRecordsCeiling) {
  GameData data;

  // 9.5 lies under the lowest possible ceiling, 9.55, and must pass whole whatever was drawn; 25
  // lies above the highest, 9.78, and must be cut.
  data.SetMONEY_COUNT(9.5f);
  EXPECT_FLOAT_EQ(data.MONEY_COUNT(), 9.5f);
  data.SetMONEY_COUNT(25.0f);
  EXPECT_FLOAT_EQ(data.MONEY_COUNT(), data.MONEY_COUNT_LIMIT());
}

// A run draws its own ceiling: a balance saved under a higher one is read back whole, a tampered one
// no higher than the top of the range.
TEST(GameData, ASavedBalanceIsReadBackWholeWhateverThisRunsCeiling) {
  struct Case {
    float saved;
    float loaded;
  };
  const Case cases[] = {{9.77f, 9.77f}, {50.0f, 9.78f}, {1.25f, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    GameData data;
    data.LoadMONEY_COUNT(c.saved);
    EXPECT_FLOAT_EQ(data.MONEY_COUNT(), c.loaded);
    // From 1.25 the write gives 2.25, under the ceiling; from 9.77 it would give 10.77 and ends at
    // the ceiling.
    data.SetMONEY_COUNT(data.MONEY_COUNT() + 1.0f);
    EXPECT_FLOAT_EQ(data.MONEY_COUNT(), std::min(c.loaded + 1.0f, data.MONEY_COUNT_LIMIT()))
        << "still capped afterwards";
  }
}

TEST(GameData, EveryPropertyWriteRaisesItsEventEvenWhenNothingChanges) {
  struct Case {
    const char* property;
    // A pointer to member lets the table name an event before any manager exists; it is bound to
    // the manager inside the loop.
    FreeEventListener GameDataManager::*event;
    std::function<void(GameData&)> write;
  };
  const Case cases[] = {
      {"HEXIN_ID", &GameDataManager::event_heXin_id, [](GameData& d) { d.SetHEXIN_ID(d.HEXIN_ID()); }},
      {"activiteType", &GameDataManager::event_money_state, [](GameData& d) { d.SetactiviteType(1); }},
      {"ACTIVITE_MONEY_STATE", &GameDataManager::event_money_state,
       [](GameData& d) { d.SetACTIVITE_MONEY_STATE(d.ACTIVITE_MONEY_STATE()); }},
      {"MONEY_COUNT", &GameDataManager::event_money_count, [](GameData& d) { d.SetMONEY_COUNT(99.0f); }},
      {"BOX_COUNT", &GameDataManager::event_box_count, [](GameData& d) { d.SetBOX_COUNT(d.BOX_COUNT()); }},
      {"BOX_COUNT_3STAR", &GameDataManager::event_box_count, [](GameData& d) { d.SetBOX_COUNT_3STAR(2); }},
      {"GOLD_COUNT", &GameDataManager::event_gold_count, [](GameData& d) { d.SetGOLD_COUNT(d.GOLD_COUNT()); }},
      {"TICKETS_COUNT", &GameDataManager::event_tickets_count, [](GameData& d) { d.SetTICKETS_COUNT(7); }},
      {"DIAMOND_COUNT", &GameDataManager::event_diamond_count,
       [](GameData& d) { d.SetDIAMOND_COUNT(d.DIAMOND_COUNT()); }},
  };
  engine::Engine engine;
  GameDataManager& manager = *engine.GetScene().CreateObject("God").AddComponent<GameDataManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    // Fresh for each case, since some properties share an event and their raises would add up. It
    // dies with the pass, so its listener is removed before that.
    Counter counter;
    (manager.*c.event).AddListener(Delegate<>(&counter, &Counter::Raise), false);

    // The second write repeats the first, so it changes nothing; a setter that skipped equal
    // values would leave the count below 2.
    c.write(manager.gameData);
    c.write(manager.gameData);

    EXPECT_EQ(counter.raised, 2);
    (manager.*c.event).RemoveListener(Delegate<>(&counter, &Counter::Raise));
  }
}

}  // namespace
}  // namespace game
