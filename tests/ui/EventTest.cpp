// The limited-time event as a player meets it: opened by a campaign install's report only, its
// button and timer on the main screen, the change to the exchange stage, the exchange, the cap, and
// texts that never speak of money.
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/core/RecordingHost.h"
#include "game/data/Income.h"
#include "game/data/MoneyActivite.h"
#include "game/platform/GameSdksManager.h"
#include "game/ui/BackKeyRoute.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_money.h"
#include "game/ui/View_rateUs.h"
#include "game/ui/View_share.h"
#include "game/ui/View_yamaxun.h"
#include "tests/data/FixedClock.h"
#include "tests/ui/ScreenWorld.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace game::ui_test {
namespace {

// The tests use the first report to open the event and the second as one that must leave it shut.
constexpr std::string_view kCampaign = R"({"install_status":"Non-organic","campaign":"spring_promo"})";
constexpr std::string_view kOrganic = R"({"install_status":"Organic"})";

// The fixture pairs a fixed clock with a recording host. Event time moves when a test calls
// AdvanceFixed, while Step runs the frames in which the screens notice it, so hours can pass in
// one call and the remaining time can be compared exactly. The host collects the analytics lines
// and ad calls that the tests count. As in any such fixture, the host is withdrawn before it is
// destroyed.
class Event : public ScreenWorld {
 public:
  Event() {
    HostActivity::SetCurrent(&host);
    ClearTheStart();
  }
  ~Event() override { HostActivity::SetCurrent(nullptr); }

  void OpenMain() {
    ui->view_main->Show();
    Step(0.2);  // its first frame subscribes the listeners
  }
  // Enters at the SDK's success callback, so the reading of the report is tested along with what
  // it opens.
  static void Report(std::string_view p_report) { GameSdksManager::Instance()->onConversionDataSuccess(p_report); }
  bool Shows(std::string_view p_path) { return Visible(Find(ui->view_main.Get(), p_path)); }
  std::string TextOf(const engine::Behaviour* p_screen, std::string_view p_path) {
    return Find(p_screen, p_path)->GetComponent<engine::Text>()->GetText();
  }
  // Finds the event's opening by its marker in the analytics lines. The count covers the whole
  // test so far, so a loop has to compare it with an earlier count.
  size_t EventOpenReports() const {
    const std::vector<std::string> events = AnalyticsLines("event");
    return static_cast<size_t>(std::count_if(
        events.begin(), events.end(), [](const std::string& line) { return line.find("qv000") != std::string::npos; }));
  }
  // Phase 1 with `p_money` collected in it.
  void StartExchange(float p_money) {
    // The order matters: the report opens phase 0, the cut moves it to phase 1 and empties the
    // balance, and the points are set last because they would be lost if set before the cut.
    Report(kCampaign);
    GameDataManager& manager = *GameDataManager::Instance();
    MoneyActivite::CutActivite(manager);
    Data().SetMONEY_COUNT(p_money);
  }

  FixedClock clock;
  RecordingHost host;
};

TEST_F(Event, OnlyAReportOfACampaignInstallOpensItWithItsButtonTimerAndPoints) {
  struct Case {
    const char* name;
    std::string_view report;
    bool opens;
  };
  // The refused reports rule out looser ways of reading: a search for "Non" anywhere, a match on
  // the start of the status, and accepting text that is not one whole JSON object.
  const Case cases[] = {
      {"organic", kOrganic, false},
      {"'Non' elsewhere in the report", R"({"install_status":"Organic","note":"Non"})", false},
      {"a status that only starts like a campaign's", R"({"install_status":"Non-organic-test"})", false},
      {"not a JSON object", "Non-organic", false},
      {"text after the object", R"({"install_status":"Non-organic"} Non)", false},
      {"no status", R"({"campaign":"spring_promo"})", false},
      {"campaign", kCampaign, true},  // last: once shown, the button stays for the event's time
  };
  OpenMain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the report, so that a refused one must add nothing and the campaign's must add
    // exactly one.
    const size_t reports = EventOpenReports();
    Report(c.report);
    Step(0.1);
    EXPECT_EQ(Data().ACTIVITE_MONEY_STATE(), c.opens);
    EXPECT_EQ(Shows("bt_money"), c.opens);
    EXPECT_EQ(Shows("text_timeMoney"), c.opens);
    EXPECT_EQ(Shows("chip_money"), c.opens) << "no points counter without the event";
    EXPECT_EQ(EventOpenReports(), reports + (c.opens ? 1 : 0));
    if (!c.opens) continue;
    // The clock stands still during the step, so not a second is missing. The timer counts hours
    // without turning them into days: 432000 seconds read 120:0:0.
    EXPECT_EQ(MoneyActivite::SecondsLeft(Data()), MoneyActivite::kCollectSeconds);
    EXPECT_EQ(TextOf(ui->view_main.Get(), "text_timeMoney"), "120:0:0");
    EXPECT_TRUE(Shows("bt_money/obj_money_icon"));
    EXPECT_FALSE(Shows("bt_money/obj_yaMaXun_icon"));
    // String 125 takes the number of days until the exchange opens, here 120 hours / 24 = 5.
    EXPECT_EQ(TextOf(ui->view_main.Get(), "bt_money/obj_yaMaXun_lock/text_tip_yamaxun"),
              fmt::format(fmt::runtime(GetString(125)), 5));
    EXPECT_NE(SavedRecord().find("<ACTIVITE_MONEY_STATE>true</ACTIVITE_MONEY_STATE>"), std::string::npos)
        << "saved at once";
  }
}

TEST_F(Event, ASecondReportChangesNothing) {
  Report(kCampaign);
  const DateTime end = Data().ACTIVITE_ENDTIME_MONEY;
  // An hour passes between the reports. If the second one restarted the event, the end would move
  // by 3600 seconds and the comparison would show it.
  engine::Clock::AdvanceFixed(3600);
  Report(kCampaign);
  EXPECT_EQ(Data().ACTIVITE_ENDTIME_MONEY, end);
  EXPECT_EQ(Data().activiteType(), 0);
  EXPECT_EQ(EventOpenReports(), 1u);
}

TEST_F(Event, ALevelDropsPointsOnlyWhileTheEventRuns) {
  // The organic round has to come first, because the report opens an event that would still be
  // running in a later round.
  for (const bool campaign : {false, true}) {
    SCOPED_TRACE(campaign ? "campaign" : "organic");
    if (campaign) Report(kCampaign);
    values->noMoneylevel = 2;  // the next level is a money level for sure
    Enter(1);
    ASSERT_TRUE(GrindUntilTheDoorOpens());
    EXPECT_EQ(level->money_create, campaign);
    // Leaving the level lets the second round enter it afresh with the event open.
    level->ExitLevel(true, true);
    Step(0.1);
  }
}

// Both timers notice the end; the change happens once, saved, with the balance back at 0.
TEST_F(Event, TheTimerAt001SwitchesToTheExchangeStageOnceWithAbout72HoursAndNoPoints) {
  Report(kCampaign);
  // A balance above zero, so that finding 0 after the change proves it was emptied.
  Data().SetMONEY_COUNT(2.5f);
  OpenMain();
  ui->view_money->Show(false);
  // Leaves one second of the collecting stage. The step after it runs the timers without moving
  // the fixed clock, so the text reads 0:0:1 and the stage has not changed yet.
  engine::Clock::AdvanceFixed(MoneyActivite::kCollectSeconds - 1);
  Step(1.0);
  EXPECT_EQ(TextOf(ui->view_main.Get(), "text_timeMoney"), "0:0:1");
  engine::Clock::AdvanceFixed(1);
  Step(1.0);
  EXPECT_EQ(Data().activiteType(), 1);
  EXPECT_EQ(Data().MONEY_COUNT(), 0.0f);
  const int64_t left = MoneyActivite::SecondsLeft(Data());
  EXPECT_EQ(left, MoneyActivite::kExchangeSeconds) << "one change, not one per timer";
  EXPECT_TRUE(Shows("bt_money"));
  EXPECT_EQ(TextOf(ui->view_main.Get(), "text_timeMoney"), "72:0:0");
  EXPECT_TRUE(Shows("bt_money/obj_yaMaXun_icon"));
  EXPECT_FALSE(Shows("bt_money/obj_yaMaXun_lock"));
  EXPECT_EQ(TextOf(ui->view_main.Get(), "topBar/chip_money/text_count_money"), "0");
  EXPECT_NE(SavedRecord().find("<activiteType>1</activiteType>"), std::string::npos);
  EXPECT_FALSE(ui->view_money->IsShown());
  EXPECT_TRUE(ui->view_yaMaXun->IsShown()) << "the exchange stage opens for the player who watched the end";
  // When the exchange time has run out too, the button and the counter go, but the stage stays at
  // 1 and does not return to collecting.
  engine::Clock::AdvanceFixed(MoneyActivite::kExchangeSeconds);
  Step(1.0);
  EXPECT_FALSE(Shows("bt_money")) << "over for good";
  EXPECT_FALSE(Shows("chip_money"));
  EXPECT_EQ(Data().activiteType(), 1);
}

TEST_F(Event, TheExchangeCreditsThePrintedGoldOnceAndSaves) {
  // Points are hundredths of the stored amount, so 0.33 is shown as 33.
  StartExchange(0.33f);
  OpenMain();
  Tap(ui->view_main.Get(), "bt_money");
  View_yamaxun& screen = *ui->view_yaMaXun;
  ASSERT_TRUE(screen.IsShown());
  EXPECT_FALSE(ui->view_money->IsShown());
  // The same sum the screen must print: points times income rate times 10. With a rate of 7, for
  // example, 33 points would give 2310 gold.
  const BigInteger gold = BigInteger(33) * IncomeRate(Data()) * BigInteger(10);
  EXPECT_EQ(TextOf(&screen, "bt_get/label"), "Get " + BigIntToString(gold) + " gold");
  EXPECT_EQ(TextOf(&screen, "text_money"), "33");
  const BigInteger before = Data().GOLD_COUNT();
  Tap(&screen, "bt_get");
  EXPECT_EQ(Data().GOLD_COUNT(), before + gold);
  EXPECT_EQ(Data().MONEY_COUNT(), 0.0f);
  EXPECT_EQ(View_getWuQi::Instance()->count_goods->GetText(), "x" + BigIntToString(gold));
  EXPECT_NE(SavedRecord().find("<GOLD_COUNT>" + (before + gold).ToString() + "</GOLD_COUNT>"), std::string::npos);
  // The second tap comes with the balance at 0. It must leave the gold alone, and the button then
  // goes dead and changes its label.
  View_getWuQi::Instance()->Hide();
  Tap(&screen, "bt_get");
  EXPECT_EQ(Data().GOLD_COUNT(), before + gold) << "nothing left to exchange";
  EXPECT_FALSE(screen.bt_get->Interactable());
  EXPECT_EQ(TextOf(&screen, "bt_get/label"), GetString(View_yamaxun::kNothingText));
}

TEST_F(Event, APopUpShowsThePointsCreditedUnderTheCapNotThoseOffered) {
  Report(kCampaign);
  const float limit = Data().MONEY_COUNT_LIMIT();
  struct Case {
    const char* name;
    float held;
    int64_t credited;
  };
  // The offer is worth 99 points. Holding 1.0 leaves room for all of them, half a unit below the
  // limit leaves room for about 50, and at the limit nothing fits. The middle case takes the
  // difference of two Points results, so its rounding agrees with the game's.
  const Case cases[] = {
      {"room for all", 1.0f, 99},
      {"room for some", limit - 0.5f, MoneyActivite::Points(limit) - MoneyActivite::Points(limit - 0.5f)},
      {"full", limit, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().SetMONEY_COUNT(c.held);
    // Calling the callback directly skips the video and tests just the crediting.
    ui->view_rate->ADfinish_GetMoney_Callback();  // the rate offer's video was watched
    EXPECT_EQ(View_getWuQi::Instance()->count_goods->GetText(), "x" + std::to_string(c.credited));
    // The balance is checked beside the pop-up's number, since either could be right while the
    // other is wrong.
    EXPECT_EQ(MoneyActivite::Points(Data().MONEY_COUNT()), MoneyActivite::Points(c.held) + c.credited);
  }
}

TEST_F(Event, TheOpenMainScreenFollowsThePointsBoxesAndState) {
  OpenMain();
  EXPECT_FALSE(Shows("bt_money"));
  // No frame is stepped between a change and its check from here on. The listeners subscribed in
  // OpenMain have to refresh the screen during the call that changes the data.
  Report(kCampaign);
  EXPECT_TRUE(Shows("bt_money")) << "state";
  Data().SetMONEY_COUNT(0.5f);
  EXPECT_EQ(TextOf(ui->view_main.Get(), "topBar/chip_money/text_count_money"), "50") << "points";
  EXPECT_TRUE(Shows("btShare/icon_share_money")) << "a share reward is on offer while the event runs";
  Data().SetBOX_COUNT(3);
  EXPECT_EQ(TextOf(ui->view_main.Get(), "bt_box/redPoint_box/text_box"), "3") << "boxes";
  EXPECT_TRUE(Shows("bt_box/redPoint_box"));
  Tap(ui->view_main.Get(), "btShare");
  EXPECT_TRUE(ui->view_share->IsShown()) << "the share screen's collect flow is reachable";
}

// Phase 0's lock over the exchange counts whole days, never fewer than 1.
TEST_F(Event, TheLockSaysInWholeDaysWhenTheExchangeOpens) {
  struct Case {
    int64_t left;
    int32_t days;
  };
  // Part days are dropped, so 3 days and 5 hours give 3. Twenty hours would give 0 and are raised
  // to 1.
  const Case cases[] = {{3 * 86400 + 5 * 3600, 3}, {20 * 3600, 1}};
  Report(kCampaign);
  OpenMain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // Moves the end directly to the wanted distance from now. Setting the stage to the 0 it
    // already has then makes the button read the new end.
    Data().ACTIVITE_ENDTIME_MONEY = DateTime::Now().AddSeconds(c.left);
    Data().SetactiviteType(0);  // its event refreshes the button
    EXPECT_EQ(TextOf(ui->view_main.Get(), "text_tip_yamaxun"), fmt::format(fmt::runtime(GetString(125)), c.days));
  }
}

TEST_F(Event, BothScreensCloseOnBackAndTheEventsCloseButtonsAreLargeEnoughToHit) {
  StartExchange(0.1f);
  const std::pair<const engine::Behaviour*, std::string_view> closes[] = {{ui->view_money.Get(), "bt_close"},
                                                                          {ui->view_yaMaXun.Get(), "bt_close"},
                                                                          {ui->view_share.Get(), "btClose"},
                                                                          {ui->view_rate.Get(), "btClose"},
                                                                          {ui->view_over.Get(), "bt_money_close"}};
  for (const auto& [screen, path] : closes) {
    SCOPED_TRACE(path);
    // Measures the button as the layout places it, so the limit of 126 applies to the resulting
    // rectangle in both directions.
    const engine::Rect close = engine::RectTransform::PlacementOf(*Find(screen, path)).rect;
    EXPECT_GE(close.max.x - close.min.x, 126.0f);
    EXPECT_GE(close.max.y - close.min.y, 126.0f);
  }
  // The casts give the braced list a single element type. Two different pointer types would leave
  // the loop's list without a type, and it would not compile.
  for (EventPanel* screen :
       {static_cast<EventPanel*>(ui->view_money.Get()), static_cast<EventPanel*>(ui->view_yaMaXun.Get())}) {
    SCOPED_TRACE(screen->GetGameObject().Name());
    screen->Show(false);
    Step(0.1);
    EXPECT_TRUE(RouteBackKey(ui->GetGameObject()));
    EXPECT_FALSE(screen->IsShown());
  }
}

TEST_F(Event, ClosingAnEventScreenBringsAFullScreenAdAboutEverySecondTime) {
  Report(kCampaign);
  // Ads created before the loop are subtracted, so the limits apply to the 200 closings alone.
  const int before = host.CountOf("CreateInterstitial");
  constexpr int kCloses = 200;
  for (int i = 0; i < kCloses; ++i) {
    ui->view_money->Show(false);
    ui->view_money->ClickCloseCallback();
  }
  const int ads = host.CountOf("CreateInterstitial") - before;
  // The choice is random, so the test accepts a range: more than 70 and fewer than 130 ads in 200
  // closings. For independent even draws the mean is 100 and the standard deviation about 7, which
  // puts both limits some four deviations away and makes a chance failure rare.
  EXPECT_GT(ads, kCloses * 35 / 100);
  EXPECT_LT(ads, kCloses * 65 / 100);
}

// Every text a player can read, in both languages: the string table's rows and the layouts' own texts.
TEST(EventTexts, NoTextSpeaksOfMoney) {
  // Texts are lowered before the search, so a Latin word added here must be in lower case or it
  // would not be found.
  static constexpr std::string_view kBanned[] = {"$",      "¥",        "￥",        "€",     "£",    "cash",
                                                 "dollar", "withdraw", "gift card", "现金",  "現金", "美元",
                                                 "提现",   "提現",     "礼品卡",    "禮品卡"};
  const auto check = [](std::string text, const std::string& where) {
    // The unsigned parameter keeps the bytes of UTF-8 characters from reaching tolower as negative
    // values, which it does not accept. In the default C locale those bytes stay unchanged, so the
    // Chinese words still match.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string_view word : kBanned) {
      EXPECT_EQ(text.find(word), std::string::npos) << where << ": \"" << text << "\" says " << word;
    }
  };
  pugi::xml_document table;
  // The path is relative, so the test has to run from the source tree. A table that fails to load
  // ends the test here instead of passing with nothing checked.
  ASSERT_TRUE(table.load_file("assets/Config/StringConfig.xml"));
  for (const pugi::xml_node row : table.document_element().children()) {
    for (const char* column : {"chinese_text", "english_text", "traditionalchinese_text"}) {
      // A row without one of the columns yields an empty text, which contains no banned word. The
      // row's id goes into the failure message.
      check(row.attribute(column).as_string(), std::string("string ") + row.attribute("id").as_string());
    }
  }
  for (const auto& file : std::filesystem::directory_iterator("assets/UI")) {
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_file(file.path().c_str())) << file.path();
    // Selects widgets at any depth that carry a text attribute, so nested labels are checked as
    // well.
    for (const pugi::xpath_node widget : layout.select_nodes("//widget[@text]")) {
      check(widget.node().attribute("text").as_string(), file.path().filename().string());
    }
  }
}

}  // namespace
}  // namespace game::ui_test
