// The weapon panel as a player meets it: boxes opened by video, new weapons equipped with a tap,
// property upgrades bought, free or at the top, and selling with its confirmation.
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/RecordingHost.h"
#include "game/player/PlayerManager.h"
#include "game/player/WuQi.h"
#include "game/player/WuQiInventory.h"
#include "game/ui/Button_upgrade.h"
#include "game/ui/View_Self.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_logo.h"
#include "game/ui/WuQiPanel.h"
#include "tests/ui/ScreenWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game::ui_test {
namespace {

// Plays the weapon panel through its buttons and checks the inventory, the gold, the weapon on the
// ship and what a reload of the save gives back. A test first puts weapons, boxes or gold into the
// game data and then calls OpenPanel, which goes from the start-up screens to the panel as a
// player would. RecordingHost decides how each video ends, so boxes and free upgrades can be tried
// with a skipped, unfinished or watched one. The last test needs no world and draws box contents
// directly from WuQiInventory.
class WeaponPanel : public ScreenWorld {
 public:
  WeaponPanel() { HostActivity::SetCurrent(&host); }
  ~WeaponPanel() override { HostActivity::SetCurrent(nullptr); }

  // The order follows what lies on top: the reward covers the logo, and the logo covers the main
  // screen. Data that the panel should show from the start must be set before this call.
  void OpenPanel() {
    Tap(ui->view_loginReward.Get(), "bt_close");
    // The logo ignores taps during its grace time, so the wait goes 0.1 s beyond it.
    Step(View_logo::kTapGrace + 0.1);
    Tap(&ui->view_logo->GetGameObject());
    Step(0.2);
    Tap(&main(), "bt_wuQi");
    ASSERT_TRUE(Visible(main().viewFuWuQi.Get()));
    Step(1.1);  // the list's jump to the equipped weapon
  }
  View_main& main() { return *ui->view_main; }
  bool Shows(std::string_view path) { return Visible(Find(&main(), path)); }
  std::string TextOf(std::string_view path) { return Find(&main(), path)->GetComponent<engine::Text>()->GetText(); }
  void TapCell(int index) { Tap(&main(), fmt::format("Cell {}/cell_frame", index)); }
  // The template name of the weapon the ship carries ("WuQi004"), empty for none.
  static std::string ShipWeapon() {
    // The weapon component may sit deep inside its template, so the walk climbs until the parent
    // is the object named WuQi and returns the name of the child below it. Without such a parent
    // it ends at the topmost object.
    const WuQi* weapon = PlayerManager::Instance()->wuQi.Get();
    if (weapon == nullptr) return {};
    const engine::Transform* at = &weapon->GetTransform();
    while (at->Parent() != nullptr && at->Parent()->GetGameObject().Name() != "WuQi") at = at->Parent();
    return at->GetGameObject().Name();
  }
  // Index 0 becomes the equipped weapon, so the list should hold at least one.
  void Own(std::vector<FuWuQiProperty> p_weapons) {
    Data().FUWUQI_POOL = std::move(p_weapons);
    Data().FUWUQI_ID = 0;
  }
  // What the next load reads back.
  GameData Reloaded() {
    // Loading replaces the data in memory, so unsaved changes are lost and references into the old
    // weapon list must not be used afterwards. The caller gets a copy.
    GameDataManager::Instance()->Load();
    return Data();
  }

  RecordingHost host;
};

TEST_F(WeaponPanel, ABoxOpenedByVideoGivesAMarkedWeaponThatATapEquipsAndSaves) {
  Data().SetBOX_COUNT(1);
  OpenPanel();
  ASSERT_TRUE(Shows("bt_open_box"));
  host.SetVideoOutcome(VideoOutcome::Skipped);
  Tap(&main(), "bt_open_box");
  Step(0.1);
  EXPECT_EQ(Data().BOX_COUNT(), 1) << "a video not watched opens nothing";
  EXPECT_EQ(Data().FUWUQI_POOL.size(), 1u);

  // A video still playing when the panel closes opens nothing when it ends.
  host.SetVideoOutcome(VideoOutcome::Playing);
  Tap(&main(), "bt_open_box");
  // The panel is closed while the video is still running, so its watched ending arrives too late
  // and the box must stay.
  main().ShowWuQiView(false);
  host.EndVideo(VideoOutcome::Watched);
  Step(0.1);
  EXPECT_EQ(Data().BOX_COUNT(), 1);
  main().ShowWuQiView(true);
  Step(1.1);

  host.SetVideoOutcome(VideoOutcome::Watched);
  Tap(&main(), "bt_open_box");
  Step(0.1);
  ASSERT_EQ(Data().FUWUQI_POOL.size(), 2u);
  EXPECT_EQ(Data().BOX_COUNT(), 0);
  EXPECT_EQ(TextOf("text_open_box"), "0") << "the count follows the box event";
  // The mark is the position in the weapon list: the starting weapon is 0 and the new one 1.
  EXPECT_EQ(Data().FUWUQI_NEW_POOL, std::vector<int32_t>{1});
  EXPECT_EQ(Data().FUWUQI_ID, 0) << "a new weapon is not equipped";
  EXPECT_TRUE(Visible(View_getWuQi::Instance()->obj_box.Get())) << "the box opens in the pop-up";
  View_getWuQi::Instance()->Hide();  // closed at once: the weapon is kept all the same
  EXPECT_EQ(Reloaded().FUWUQI_POOL.size(), 2u);
  EXPECT_EQ(Data().BOX_COUNT(), 0);

  // A copy is needed, since the reload at the end of the test replaces the list this weapon lies
  // in.
  const FuWuQiProperty weapon = Data().FUWUQI_POOL[1];
  main().RefreshWuQiView();
  Step(1.1);
  EXPECT_TRUE(Shows("Cell 1/cell_frame/cell_new"));
  EXPECT_FALSE(Shows("Cell 0/cell_frame/cell_new"));
  TapCell(1);
  EXPECT_FALSE(Shows("Cell 1/cell_frame/cell_new"));
  EXPECT_EQ(Data().FUWUQI_ID, 1);
  EXPECT_EQ(ShipWeapon(), PlayerManager::WuQiTemplateName(weapon.PROPERTY_TYPE));
  const GameData saved = Reloaded();
  EXPECT_EQ(saved.FUWUQI_ID, 1);
  EXPECT_TRUE(saved.FUWUQI_NEW_POOL.empty());
}

// The first upgrade is paid with gold and the second with a video, on the same property, so the
// two effects on the sell price can be compared.
TEST_F(WeaponPanel, APaidUpgradeChargesRaisesTheLevelAndHalfThePriceOnTheSellPriceAFreeOneOnlyTheLevel) {
  Own({FuWuQiProperty(0, {FuWuQiProperty::kFirepower, FuWuQiProperty::kGoldValue})});
  // The player gets exactly this price, so one purchase leaves 0 gold, and the next upgrade has to
  // be offered for a video.
  const BigInteger price = *WuQiInventory::Price(Data().FUWUQI_POOL[0], FuWuQiProperty::kGoldValue);
  Data().SetGOLD_COUNT(price);
  OpenPanel();
  EXPECT_TRUE(Shows("bt_property_up1"));
  EXPECT_FALSE(Shows("bt_property_up2")) << "two properties, two rows";
  // Rows follow the order of the weapon's properties, and the gold value is the second one, hence
  // row 1.
  Tap(&main(), "bt_property_up1/Button_price");
  const FuWuQiProperty& weapon = Data().FUWUQI_POOL[0];
  EXPECT_EQ(weapon.PROPERTY_COST_LV, 2);
  EXPECT_EQ(Data().GOLD_COUNT(), BigInteger(0));
  // Half of the price paid is added to the 500 the weapon was worth before.
  EXPECT_EQ(weapon.PROPERTY_SELL_PRICE, BigInteger(500) + price / BigInteger(2));
  EXPECT_NE(TextOf("text_property_lv1").find("(Lv.2)"), std::string::npos);
  EXPECT_EQ(Reloaded().FUWUQI_POOL[0].PROPERTY_COST_LV, 2);

  // No gold left: the row offers the video, which raises the level and leaves the sell price.
  main().RefreshWuQiView();
  // The price is read anew, because the reload above has replaced the weapon that the earlier
  // reference pointed to.
  const BigInteger sellPrice = Data().FUWUQI_POOL[0].PROPERTY_SELL_PRICE;
  ASSERT_TRUE(Shows("bt_property_up1/Button_free"));
  Tap(&main(), "bt_property_up1/Button_free");
  Step(0.1);
  EXPECT_EQ(Data().FUWUQI_POOL[0].PROPERTY_COST_LV, 3);
  EXPECT_EQ(Data().FUWUQI_POOL[0].PROPERTY_SELL_PRICE, sellPrice);
  EXPECT_EQ(Data().GOLD_COUNT(), BigInteger(0));
}

TEST_F(WeaponPanel, AnUpgradeAtTheTopLevelChargesNothingAndChangesNothing) {
  FuWuQiProperty top(0, {FuWuQiProperty::kGoldValue, FuWuQiProperty::kFirepower});
  // Only the gold value is put at its highest level. The firepower keeps its own level, so one row
  // is at the top while the other can still be bought.
  top.PROPERTY_COST_LV = ConfigLoadManager::goldConfig().Highest();
  Own({top});
  // With 10 to the power of 40 in gold, a refused upgrade cannot be put down to a lack of money.
  Data().SetGOLD_COUNT(BigInteger::Pow10(40));
  OpenPanel();
  EXPECT_TRUE(Shows("bt_property_up0/Button_max"));
  EXPECT_TRUE(Shows("bt_property_up1/Button_price")) << "each row by its own level";
  main().Property_up(0);  // reached in code, not only through the button
  EXPECT_EQ(Data().FUWUQI_POOL[0], top);
  EXPECT_EQ(Data().GOLD_COUNT(), BigInteger::Pow10(40));
  EXPECT_TRUE(Visible(main().tag_up_wuQi.Get())) << "the firepower row can still be bought";

  // Every property at its top: the weapon toggle's marker goes, however much gold there is.
  Data().FUWUQI_POOL[0].hasProperty = {FuWuQiProperty::kGoldValue};
  main().RefreshMainView();
  EXPECT_FALSE(Visible(main().tag_up_wuQi.Get()));
}

// Weapons 0 to 3 are owned, 1 and 3 are marked as new and 2 is equipped and sold. Weapon 3 then
// moves to position 2, so the marks 1 and 3 become 1 and 2, and weapon 1 is equipped in place of
// the sold one.
TEST_F(WeaponPanel, SellingAfterConfirmationPaysAndTheMarksAndTheEquippedIndexFollowTheWeapons) {
  Own({FuWuQiProperty(0, {0}), FuWuQiProperty(1, {0}), FuWuQiProperty(2, {0}), FuWuQiProperty(3, {0})});
  Data().FUWUQI_NEW_POOL = {1, 3};
  Data().FUWUQI_POOL[2].PROPERTY_SELL_PRICE = BigInteger(1234);
  OpenPanel();
  TapCell(2);
  ASSERT_EQ(Data().FUWUQI_ID, 2);
  // The balance is noted after the panel is open and before the sale, so the difference is exactly
  // the sell price of 1234.
  const BigInteger gold = Data().GOLD_COUNT();

  Tap(&main(), "bt_sell");
  ASSERT_TRUE(ui->view_sell->IsShown());
  Tap(ui->view_sell.Get(), "btNo");
  EXPECT_EQ(Data().FUWUQI_POOL.size(), 4u) << "no keeps the weapon";

  Tap(&main(), "bt_sell");
  Tap(ui->view_sell.Get(), "btYes");
  EXPECT_FALSE(ui->view_sell->IsShown());
  ASSERT_EQ(Data().FUWUQI_POOL.size(), 3u);
  EXPECT_EQ(Data().GOLD_COUNT(), gold + BigInteger(1234));
  EXPECT_EQ(Data().FUWUQI_ID, 1);
  EXPECT_EQ(Data().FUWUQI_NEW_POOL, (std::vector<int32_t>{1, 2})) << "the marks stay on weapons 1 and 3 (now 2)";
  EXPECT_EQ(Data().FUWUQI_POOL[2].PROPERTY_TYPE, 3);
  EXPECT_EQ(ShipWeapon(), PlayerManager::WuQiTemplateName(1));
  EXPECT_EQ(Reloaded().FUWUQI_POOL.size(), 3u);

  // Down to one weapon: it stays equipped and cannot be sold.
  TapCell(0);
  // Three weapons are left, so two sales bring the list down to one. The calls skip the
  // confirmation, which has been tested above.
  for (int i = 0; i < 2; ++i) main().SellAffirm();
  EXPECT_EQ(Data().FUWUQI_POOL.size(), 1u);
  EXPECT_EQ(Data().FUWUQI_ID, 0);
  EXPECT_FALSE(Shows("bt_sell"));
  // The button is already hidden, but the sale itself must refuse the last weapon too when it is
  // called directly.
  main().SellAffirm();
  EXPECT_EQ(Data().FUWUQI_POOL.size(), 1u);
}

TEST_F(WeaponPanel, AThreeStarBoxGivesThreePropertiesAndWithoutOneTheButtonShowsWhenTheNextComes) {
  Data().UNLOCK_LEVEL_COUNT = 51;
  OpenPanel();
  Tap(&main(), "bt_open_box_level");
  // Without a three-star box the tap gives no weapon and opens the notice instead, which must name
  // level 100 when 51 levels are unlocked.
  EXPECT_EQ(Data().FUWUQI_POOL.size(), 1u);
  EXPECT_TRUE(Shows("box_level_abount"));
  EXPECT_FALSE(Shows("sellObj"));
  EXPECT_NE(TextOf("text_box_levelAbount").find("100"), std::string::npos);
  EXPECT_EQ(TextOf("text_property_count2"), "？？？");

  Data().SetBOX_COUNT_3STAR(1);
  Tap(&main(), "bt_open_box_level");
  Step(0.1);
  ASSERT_EQ(Data().FUWUQI_POOL.size(), 2u);
  EXPECT_EQ(Data().FUWUQI_POOL[1].hasProperty.size(), 3u);
  EXPECT_EQ(Data().BOX_COUNT_3STAR(), 0);
  EXPECT_FALSE(Shows("box_level_abount")) << "the panel is refreshed";
}

TEST(WeaponBoxDraw, AnOrdinaryBoxGivesOneToThreeDifferentPropertiesAndOnlyFirepowerAlone) {
  // The fixed seed makes each run draw the same boxes, so the shares below cannot fail by chance
  // from one run to the next.
  engine::Random::InitState(7);
  // The number of properties is the index, so slot 0 stays unused.
  std::array<int, 4> byCount{};
  for (int i = 0; i < 2000; ++i) {
    const std::vector<int32_t> kinds = WuQiInventory::DrawProperties(WuQiInventory::BoxKind::Ordinary);
    ASSERT_GE(kinds.size(), 1u);
    ASSERT_LE(kinds.size(), 3u);
    ++byCount[kinds.size()];
    if (kinds.size() == 1) {
      EXPECT_EQ(kinds[0], FuWuQiProperty::kFirepower);
    }
    std::vector<int32_t> sorted = kinds;
    // Equal kinds must stand next to each other for adjacent_find to see them. The copy is sorted,
    // not the draw itself.
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "no kind twice";
  }
  // The shares allow for the spread of 2000 draws: 0.60 within 0.04 means about 1120 to 1280 boxes
  // with one property, and 0.05 within 0.02 about 60 to 140 with three.
  EXPECT_NEAR(byCount[1] / 2000.0, 0.60, 0.04);
  EXPECT_NEAR(byCount[2] / 2000.0, 0.35, 0.04);
  EXPECT_NEAR(byCount[3] / 2000.0, 0.05, 0.02);
}

}  // namespace
}  // namespace game::ui_test
