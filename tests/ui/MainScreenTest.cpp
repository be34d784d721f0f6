// The main screen as a player meets it: the ship's upgrades bought with gold or a video, the start
// area that first closes an open panel, the upgrade markers, and the tutorial keys.
#include "engine/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/BigNumberText.h"
#include "game/core/RecordingHost.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_money.h"
#include "game/ui/View_yamaxun.h"
#include "tests/ui/ScreenWorld.h"

namespace game::ui_test {
namespace {

// Drives the main screen by taps and then checks the save record, the labels and the visible
// widgets. Each test prepares the record through Data(), usually opens the screen past the login
// reward and logo, and compares the result with prices and limits read from the config tables.
// OpenMain must come before OpenShipPanel, whose button sits on the main screen. A recording host
// stands in for the platform for the length of a test, so requests for ads can be counted and
// answered.
class MainScreen : public ScreenWorld {
 public:
  MainScreen() { HostActivity::SetCurrent(&host); }
  // This body runs before the host member is destroyed and before the base class is torn down, so
  // neither of them can meet a pointer to a dead host.
  ~MainScreen() override { HostActivity::SetCurrent(nullptr); }

  // From the start: the login reward closed, the logo tapped once its grace is over.
  void OpenMain() {
    Tap(ui->view_loginReward.Get(), "bt_close");
    Step(View_logo::kTapGrace + 0.1);
    Tap(&ui->view_logo->GetGameObject());
    // The ASSERT macros return from the function they stand in, so this helper must be void, and a
    // failure here ends the helper but not the calling test.
    ASSERT_TRUE(main().IsShown());
    Step(0.2);  // its first frame and the short wait after it
  }
  void OpenShipPanel() {
    Tap(&main(), "bt_plane");
    ASSERT_TRUE(Visible(main().viewPlane.Get()));
  }
  View_main& main() { return *ui->view_main; }
  std::string TextOf(std::string_view path) { return Find(&main(), path)->GetComponent<engine::Text>()->GetText(); }
  static int32_t TopLevel() { return ConfigLoadManager::playerConfig().Highest(); }
  // The row of a level holds the price of leaving it: the step from level 1 to level 2 costs
  // AttackPrice(1).
  static BigInteger AttackPrice(int32_t p_lv) {
    return BigInteger(ConfigLoadManager::playerConfig().GetData(p_lv)->atkPrice);
  }

  RecordingHost host;
};

TEST_F(MainScreen, AnUpgradeBoughtWithGoldIsChargedRaisesTheLevelAndIsSaved) {
  OpenMain();
  OpenShipPanel();
  const BigInteger gold = Data().GOLD_COUNT();
  // The new save must already afford the first step; otherwise the price button would not be the
  // one on offer.
  ASSERT_GE(gold, AttackPrice(1));
  Tap(&main(), "bt_atk_up/Button_price");
  EXPECT_EQ(Data().PLAYER_ATK_LV, 2);
  EXPECT_EQ(Data().GOLD_COUNT(), gold - AttackPrice(1));
  EXPECT_EQ(TextOf("text_gold_count"), BigIntToString(gold - AttackPrice(1)));
  EXPECT_NE(TextOf("text_atk_lv").find("Lv.2"), std::string::npos);
  // The level in memory is spoiled on purpose. Only a value read back from the save can make it 2
  // again.
  Data().PLAYER_ATK_LV = 1;
  GameDataManager::Instance()->Load();
  EXPECT_EQ(Data().PLAYER_ATK_LV, 2) << "saved";
}

TEST_F(MainScreen, TooLittleGoldOffersTheVideoWhichRaisesTheLevelAndLeavesTheGold) {
  // One gold below the price is the closest case that must still refuse the purchase. It is set
  // before the screen opens, so the panel is built with it.
  Data().SetGOLD_COUNT(AttackPrice(1) - BigInteger(1));
  OpenMain();
  OpenShipPanel();
  EXPECT_FALSE(Visible(Find(&main(), "bt_atk_up/Button_price")));
  ASSERT_TRUE(Visible(Find(&main(), "bt_atk_up/Button_free")));
  EXPECT_EQ(TextOf("bt_atk_up/Button_free/Text_count"), BigIntToString(AttackPrice(1)));
  Tap(&main(), "bt_atk_up/Button_free");
  // The request is counted before any time passes; the level rises only after the host has
  // reported in the next step.
  EXPECT_EQ(host.CountOf("CreateRewardVideo"), 1);
  Step(0.1);  // the host's report
  EXPECT_EQ(Data().PLAYER_ATK_LV, 2);
  EXPECT_EQ(Data().GOLD_COUNT(), AttackPrice(1) - BigInteger(1));
}

TEST_F(MainScreen, AnUpgradeAtTheTopLevelChargesNothingAndChangesNothing) {
  Data().PLAYER_ATK_LV = TopLevel();
  // With 10^40 gold a refusal can only come from the level, never from the price.
  Data().SetGOLD_COUNT(BigInteger::Pow10(40));
  OpenMain();
  OpenShipPanel();
  ASSERT_TRUE(Visible(Find(&main(), "bt_atk_up/Button_max")));
  Tap(&main(), "bt_atk_up/Button_max");
  main().Bt_atk_up_callback();  // reached in code, not only through the button
  EXPECT_EQ(Data().PLAYER_ATK_LV, TopLevel());
  EXPECT_EQ(Data().GOLD_COUNT(), BigInteger::Pow10(40));
}

TEST_F(MainScreen, TheStartAreaFirstClosesTheShipPanelThenStartsTheUnlockedLevel) {
  Data().UNLOCK_LEVEL_COUNT = 2;
  OpenMain();
  OpenShipPanel();
  Tap(main().startObj.Get());
  // The first tap is used up by the panel: its toggle goes off, the main screen stays and no level
  // runs. Only the second tap starts play.
  EXPECT_FALSE(Visible(main().viewPlane.Get()));
  EXPECT_FALSE(main().bt_plane->IsOn());
  EXPECT_TRUE(main().IsShown());
  EXPECT_FALSE(level->leveling);

  Tap(main().startObj.Get());
  EXPECT_FALSE(main().IsShown());
  EXPECT_TRUE(ui->view_game->IsShown());
  EXPECT_TRUE(level->leveling);
  // Level 2 was unlocked above, so the level entered follows the save and not a fixed first level.
  EXPECT_EQ(level->levelConfig().id, 2);
}

TEST_F(MainScreen, ShowingTheScreenLeavesOtherObjectsMovesRunning) {
  engine::Transform& other = engine_.GetScene().CreateObject("other").GetTransform();
  // The move is still under way when the screen is shown. Had Show stopped every tween, x would
  // stay short of 3 after the full second below.
  engine::Tween::Move(other, {3.0f, 0.0f, 0.0f}, 0.5f);
  main().Show();
  Step(1.0);
  EXPECT_FLOAT_EQ(other.Position().x, 3.0f);
}

TEST_F(MainScreen, TheRateOfFireShowsTenTimesTheTableValue) {
  // The shipped table: 2.00 and 2.05 ticks a second at levels 1 and 2.
  OpenMain();
  // 2.00 times ten reads "20" without decimals, while 2.05 times ten keeps its half as "20.5".
  const std::pair<int32_t, std::string_view> cases[] = {{1, "20"}, {2, "20.5"}};
  for (const auto& [lv, shown] : cases) {
    Data().PLAYER_SHOTSPEED_LV = lv;
    main().RefreshPlaneView();
    EXPECT_EQ(TextOf("text_shot_count"), shown) << lv;
  }
}

TEST_F(MainScreen, TheMarkersCountOnlyUpgradesBelowTheirTop) {
  OpenMain();
  const BigInteger rich = BigInteger::Pow10(40);
  struct Case {
    int32_t atkLv;
    int32_t shotLv;
    BigInteger gold;
    bool marked;
  };
  // One upgrade below its top is enough for the marker, as the second row shows. With both at the
  // top wealth no longer matters, and with no gold the open levels don't either.
  const Case plane[] = {{1, 1, rich, true},
                        {TopLevel(), 1, rich, true},
                        {TopLevel(), TopLevel(), rich, false},
                        {1, 1, BigInteger(0), false}};
  for (const Case& c : plane) {
    Data().PLAYER_ATK_LV = c.atkLv;
    Data().PLAYER_SHOTSPEED_LV = c.shotLv;
    Data().SetGOLD_COUNT(c.gold);
    main().RefreshMainView();
    EXPECT_EQ(main().tag_up_plane->ActiveSelf(), c.marked) << c.atkLv << " " << c.shotLv;
  }
  Data().SetGOLD_COUNT(rich);
  Data().FUWUQI_POOL = {FuWuQiProperty(0, {FuWuQiProperty::kGoldValue})};
  Data().FUWUQI_ID = 0;
  // Gold stays plentiful here, so the weapon's cost level alone decides: 1 can still rise, while
  // the highest row of the gold table has nothing left to buy.
  for (const auto& [costLv, marked] :
       {std::pair{1, true}, std::pair{ConfigLoadManager::goldConfig().Highest(), false}}) {
    Data().FUWUQI_POOL[0].PROPERTY_COST_LV = costLv;
    main().RefreshMainView();
    EXPECT_EQ(main().tag_up_wuQi->ActiveSelf(), marked) << costLv;
  }
}

TEST_F(MainScreen, TheLotteryButtonShowsOnlyAboveLevelFive) {
  OpenMain();
  // Five and six are the two sides of the limit, so an off-by-one in the comparison fails one of
  // them.
  for (const auto& [lv, shown] : {std::pair{5, false}, std::pair{6, true}}) {
    Data().UNLOCK_LEVEL_COUNT = lv;
    main().ShowTeach();
    EXPECT_EQ(main().bt_lottery->ActiveSelf(), shown) << lv;
  }
}

TEST_F(MainScreen, EachLevelsTutorialRunsOnceAndLevelFiveGivesABoxWhenThereIsNone) {
  engine::SettingsStore& settings = engine::Engine::Current().GetSettings();
  Data().UNLOCK_LEVEL_COUNT = 5;
  Data().SetBOX_COUNT(0);
  main().Show();  // under the login reward: the tutorial waits
  EXPECT_FALSE(settings.HasKey("teachbt5"));
  EXPECT_EQ(Data().BOX_COUNT(), 0);
  main().Hide();

  ui->view_loginReward->Hide();
  main().Show();
  EXPECT_TRUE(settings.HasKey("teachbt5"));
  EXPECT_EQ(Data().BOX_COUNT(), 1);
  EXPECT_TRUE(ui->view_teach->IsShown());

  // The teach page is hidden by hand, so that the last check can tell a new showing from the old
  // one.
  ui->view_teach->Hide();
  main().Hide();
  // An empty box count brings back the condition for the gift, leaving only the stored key to
  // prevent a second one.
  Data().SetBOX_COUNT(0);
  main().Show();
  EXPECT_EQ(Data().BOX_COUNT(), 0) << "once per level value";
  EXPECT_FALSE(ui->view_teach->IsShown());
}

}  // namespace
}  // namespace game::ui_test
