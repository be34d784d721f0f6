// The share and rate offers: what must happen before the collect button pays, and what is kept.
#include "engine/platform/Platform.h"
#include "engine/platform/TextSettings.h"
#include "game/core/RecordingHost.h"
#include "game/data/DateTime.h"
#include "game/data/SaveTool.h"
#include "game/platform/Rank_grade_shareMgr.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_money.h"
#include "game/ui/View_prompt.h"
#include "game/ui/View_rateUs.h"
#include "game/ui/View_share.h"
#include "game/ui/View_yamaxun.h"
#include "tests/ui/ScreenWorld.h"

#include <fstream>
#include <sstream>

namespace game::ui_test {
namespace {

// Walks through the share and rate offers step by step and checks that the collect button appears
// and pays only after what must come before it. RecordingHost decides how a video ends, and
// engine::Platform keeps the clipboard texts and opened addresses for the checks. Both are reached
// through static calls, so the fixture sets them up before each test and resets them after it.
class Offers : public ScreenWorld {
 public:
  Offers() {
    HostActivity::SetCurrent(&host);
    engine::Platform::Reset();
    ClearTheStart();
  }
  // The host must be detached here, because the member is destroyed right after this body while
  // the world underneath still exists.
  ~Offers() override {
    HostActivity::SetCurrent(nullptr);
    engine::Platform::Reset();
  }
  bool Shows(const engine::Behaviour* screen, std::string_view widget) { return Visible(Find(screen, widget)); }

  RecordingHost host;
};

TEST_F(Offers, AShareIsPaidOnlyAfterTheSheetTheFocusAndAWatchedVideo) {
  View_share* const share = ui->view_share.Get();
  share->Show();
  EXPECT_FALSE(Shows(share, "btGet"));
  Tap(share, "btShare");
  Step(0.5);
  ASSERT_EQ(engine::Platform::ClipboardTexts().size(), 1u);
  EXPECT_TRUE(View_prompt::Instance()->IsShown()) << "the player is told the link was copied";

  engine::Platform::SetFocus(false);  // off pasting the link elsewhere
  // Three seconds is longer than the two-second wait, so the missing focus is the one thing still
  // holding the button back.
  Step(3.0);
  EXPECT_FALSE(Shows(share, "btGet")) << "two seconds alone bring no collect button";
  engine::Platform::SetFocus(true);
  Step(0.5);
  ASSERT_TRUE(Shows(share, "btGet"));
  EXPECT_FALSE(Shows(share, "btShare"));

  host.SetVideoOutcome(VideoOutcome::Skipped);
  Tap(share, "btGet");
  Step(0.1);
  EXPECT_EQ(Data().SHARE_TIMES_MONEY, 0) << "a skipped video pays nothing";
  EXPECT_TRUE(share->IsShown());

  host.SetVideoOutcome(VideoOutcome::Watched);
  // The balance is taken after the skipped video, so the difference below belongs to the watched
  // one alone.
  const float money = Data().MONEY_COUNT();
  Tap(share, "btGet");
  Step(0.1);
  EXPECT_FLOAT_EQ(Data().MONEY_COUNT(), money + View_share::kReward);
  EXPECT_EQ(Data().SHARE_TIMES_MONEY, 1);
  EXPECT_EQ(Data().SHARE_TIME.Date(), DateTime::Now().Date());
  EXPECT_NE(SavedRecord().find("<SHARE_TIMES_MONEY>1</SHARE_TIMES_MONEY>"), std::string::npos);
  EXPECT_FALSE(share->IsShown());
  EXPECT_TRUE(View_getWuQi::Instance()->IsShown());
}

TEST_F(Offers, RatingOpensTheStorePageAndItsVideoPaysAndIsSavedAtOnce) {
  View_rateUs* const rate = ui->view_rate.Get();
  rate->Show();
  EXPECT_FALSE(Shows(rate, "btGet"));
  Tap(rate, "btRate");
  EXPECT_EQ(engine::Platform::OpenedAddresses(),
            std::vector<std::string>{std::string(Rank_grade_shareMgr::kShareLink)});
  EXPECT_TRUE(Data().rated);
  ASSERT_TRUE(Shows(rate, "btGet"));
  EXPECT_FALSE(Shows(rate, "btRate"));

  // A start from exactly zero lets the saved record be checked for the literal 0.99 further down.
  ASSERT_EQ(Data().MONEY_COUNT(), 0.0f);
  // No video outcome is set in this test, so the payment rests on the host's default outcome being
  // one that pays.
  Tap(rate, "btGet");
  Step(0.1);
  EXPECT_FLOAT_EQ(Data().MONEY_COUNT(), View_rateUs::kReward);
  EXPECT_FALSE(rate->IsShown());
  EXPECT_TRUE(View_getWuQi::Instance()->IsShown());
  const std::string saved = SavedRecord();
  EXPECT_NE(saved.find("<rated>true</rated>"), std::string::npos);
  EXPECT_NE(saved.find("<MONEY_COUNT>0.99</MONEY_COUNT>"), std::string::npos);
}

TEST_F(Offers, TheStoreAddressIsASetting) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // tap. The unrelated first line shows that the address is found by its key and not by its
  // position, and as the game is already running, the setting must be read after start-up.
  std::ofstream(data_.Path() / engine::TextSettings::kFileName) << "other=x\nrate_url=https://example.org/gearfall\n";
  ui->view_rate->Show();
  Tap(ui->view_rate.Get(), "btRate");
  EXPECT_EQ(engine::Platform::OpenedAddresses(), std::vector<std::string>{"https://example.org/gearfall"});
}

}  // namespace
}  // namespace game::ui_test
