// The ship upgrades' rule: the price of the next level by its own column, the top of the table and
// levels outside it, the cheaper offer, and what buying changes and saves.
#include "game/player/ShipUpgrades.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/data/GameDataManager.h"
#include "tests/data/FixedClock.h"
#include "tests/data/TableFolder.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace game {
namespace {

using Kind = ShipUpgrades::Kind;
using Outcome = ShipUpgrades::Outcome;

// Attack and rate prices by level; row 3 is the top.
constexpr std::string_view kRows = R"(
  <PlayerConfig id="1" shotSpeed="2" bulletCount="1" shotPrice="40" atk="10" atkPrice="30" />
  <PlayerConfig id="2" shotSpeed="2" bulletCount="1" shotPrice="60" atk="20" atkPrice="60" />
  <PlayerConfig id="3" shotSpeed="2" bulletCount="1" shotPrice="120" atk="30" atkPrice="120" />)";

class ShipUpgradesTest : public testing::Test {
 protected:
  ShipUpgradesTest() {
    // The rows are written and then loaded while this local folder still exists. Afterwards the
    // tests read prices through table_ only.
    TableFolder tables;
    tables.Write(PlayerConfig::kTableName, kRows);
    EXPECT_TRUE(table_.LoadData());
    manager_ = engine_.GetScene().CreateObject("God").AddComponent<GameDataManager>();
  }
  // A reference to the manager's own data, so levels and gold set here are what Buy sees and
  // changes.
  GameData& Data() { return manager_->gameData; }
  void SetLevels(int32_t p_atkLv, int32_t p_shotLv) {
    Data().PLAYER_ATK_LV = p_atkLv;
    Data().PLAYER_SHOTSPEED_LV = p_shotLv;
  }
  // Tells only whether the file exists, so a test must remove an earlier one before it asks.
  bool Saved() const { return std::filesystem::exists(folder_ / "PlaneData8.dat"); }

  const FixedClock clock_;
  // Declared before engine_, whose initializer uses this path. Members are destroyed in reverse
  // order, so the folder also outlives the engine.
  const engine::TempFolder folder_;
  engine::Engine engine_{engine::EngineOptions{.dataFolder = folder_.Path()}};
  GameDataManager* manager_ = nullptr;
  PlayerConfigManager table_;
  // Built before the constructor's body fills table_, so the prices have to be looked up in the
  // table when asked for and not copied here.
  const ShipUpgrades upgrades_{table_};
};

// A row holds the price of leaving its level. Attack at level 1 costs 30, so 30 gold buys level 2
// and leaves 0, and the rate costs 40, so 45 gold leaves 5. The last row has prices too, but with
// no row above it nothing is offered, however much gold there is.
TEST_F(ShipUpgradesTest, BuyingPaysTheNextLevelsPriceOnlyWhenTheGoldCoversItAndSavesOnlyThen) {
  struct Case {
    const char* what;
    Kind kind;
    int32_t lv;
    int gold;
    Outcome outcome;
    int32_t lvAfter;
    int goldAfter;
  };
  const Case cases[] = {
      {"gold exactly the price", Kind::Attack, 1, 30, Outcome::Bought, 2, 0},
      {"one gold short", Kind::Attack, 1, 29, Outcome::ShortOfGold, 1, 29},
      {"the rate by its own column", Kind::Rate, 1, 45, Outcome::Bought, 2, 5},
      {"the top level", Kind::Rate, 3, 1000, Outcome::NotOffered, 3, 1000},
      {"past the table", Kind::Attack, 7, 1000, Outcome::NotOffered, 7, 1000},
      {"below the table", Kind::Attack, 0, 1000, Outcome::NotOffered, 0, 1000},
  };
  for (const Case& c : cases) {
    SetLevels(c.lv, c.lv);
    Data().SetGOLD_COUNT(BigInteger(c.gold));
    // Clears the save of the case before. Removing a file that does not exist is no error.
    std::filesystem::remove(folder_ / "PlaneData8.dat");
    // Asked before Buy, which changes the gold and the level the answer depends on.
    EXPECT_EQ(upgrades_.CanBuy(Data(), c.kind), c.outcome == Outcome::Bought) << c.what;
    EXPECT_EQ(upgrades_.Buy(*manager_, c.kind), c.outcome) << c.what;
    EXPECT_EQ(ShipUpgrades::Level(Data(), c.kind), c.lvAfter) << c.what;
    EXPECT_EQ(Data().GOLD_COUNT(), BigInteger(c.goldAfter)) << c.what;
    manager_->WritePendingSave();  // what the frame's end does
    // A refused purchase leaves nothing pending, so even the explicit write makes no file.
    EXPECT_EQ(Saved(), c.outcome == Outcome::Bought) << c.what;
  }
}

TEST_F(ShipUpgradesTest, TheCheaperOfferIsTheAttackOnATieAndNoneWhenNeitherRises) {
  struct Case {
    int32_t atkLv;
    int32_t shotLv;
    std::optional<Kind> kind;
    int price;
  };
  // At levels 2 and 1 the attack costs 60 and the rate 40, so the rate wins. At 2 and 2 both cost
  // 60 and the attack is taken. At 3 and 1 the attack has no next level, which leaves the rate at
  // 40.
  const Case cases[] = {
      {1, 1, Kind::Attack, 30}, {2, 1, Kind::Rate, 40},  {2, 2, Kind::Attack, 60},
      {3, 1, Kind::Rate, 40},   {3, 3, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SetLevels(c.atkLv, c.shotLv);
    const std::optional<ShipUpgrades::Offer> offer = upgrades_.Cheaper(Data());
    ASSERT_EQ(offer.has_value(), c.kind.has_value()) << c.atkLv << " " << c.shotLv;
    // The assertion above ends the test on a mismatch, so past this line both optionals hold a
    // value and may be dereferenced.
    if (!offer) continue;
    EXPECT_EQ(offer->kind, *c.kind) << c.atkLv << " " << c.shotLv;
    EXPECT_EQ(offer->price, BigInteger(c.price)) << c.atkLv << " " << c.shotLv;
  }
}

}  // namespace
}  // namespace game
