// The cores: the core box that completes a core over several wins, and the cores tab, whose
// preview of a locked core never reaches the save.
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameStrings.h"
#include "game/core/RecordingHost.h"
#include "game/player/HeXin.h"
#include "game/player/HeXinCollection.h"
#include "game/player/PlayerManager.h"
#include "game/ui/BackKeyRoute.h"
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_main_hexin.h"
#include "tests/ui/ScreenWorld.h"

#include <fmt/format.h>

namespace game::ui_test {
namespace {

// The recording host stands in for the platform while a test runs. It becomes current before the
// start is cleared, and the destructor takes it away before the member itself is destroyed. The
// tests act through the box and the tab, then compare the player data, the core on the ship and
// the saved record, which can differ during a preview.
class Cores : public ScreenWorld {
 public:
  Cores() {
    HostActivity::SetCurrent(&host);
    ClearTheStart();
  }
  ~Cores() override { HostActivity::SetCurrent(nullptr); }

  View_box_hexin& Box() { return *ui->view_box_hexin; }
  View_main_hexin& Tab() { return *ui->view_main_hexin; }
  // The box as a won level offers it, opened by a watched video, its opening played out.
  void OpenOneBox() {
    // The step covers the shake and the burst with a tenth of a second to spare, so the opening
    // has run out before the pop-up is hidden and the next box can be shown.
    Box().Show();
    Tap(&Box(), "btOpen");
    Step(View_box_hexin::kShakeSeconds + View_box_hexin::kBurstSeconds + 0.1);
    ui->view_geWuQi->Hide();
  }
  // Reads the core from the ship itself, not from HEXIN_ID, so that a preview can be told apart
  // from an equipped core.
  int32_t ShipCore() { return PlayerManager::Instance()->player->mHeXin->index(); }
  std::string CountText() { return Tab().count_chip->GetText(); }

  RecordingHost host;
};

TEST_F(Cores, SixBoxesCompleteCore1WhichIsOwnedEquippedAndGivesItsBonus) {
  ASSERT_EQ(Data().HEXIN_POOL, std::vector<int32_t>{0});
  // Core 1 takes six fragments. After boxes 1 to 5 the count equals the box number, and neither
  // the ownership nor the gold bonus may have come yet.
  for (int box = 1; box <= 5; ++box) {
    OpenOneBox();
    EXPECT_EQ(HeXinCollection::Fragments(Data(), 1), box);
  }
  EXPECT_FALSE(HeXinCollection::Owns(Data(), 1));
  EXPECT_EQ(HeXinMgr::GoldAdd(), 0);
  OpenOneBox();
  EXPECT_TRUE(HeXinCollection::Owns(Data(), 1));
  EXPECT_EQ(Data().HEXIN_ID(), 1) << "a completed core is equipped";
  EXPECT_EQ(ShipCore(), 1);
  EXPECT_GT(HeXinMgr::GoldAdd(), 0) << "its bonus counts in the next level";
  // Loading replaces the data in memory with the record, so the next check proves the save and not
  // just the assignment.
  GameDataManager::Instance()->Load();
  EXPECT_EQ(Data().HEXIN_ID(), 1) << "saved";
  OpenOneBox();
  EXPECT_EQ(HeXinCollection::Fragments(Data(), 2), 1) << "the next box gives the next core's fragment";
}

TEST_F(Cores, TheFragmentIsCreditedOnceAndSavedBeforeTheOpeningPlays) {
  Box().Show();
  Tap(&Box(), "btOpen");
  Step(0.05);  // the host's report
  EXPECT_EQ(HeXinCollection::Fragments(Data(), 1), 1);
  // The list is indexed by core, so its start reads 0 fragments for core 0 and 1 for core 1.
  EXPECT_NE(SavedRecord().find("<HEXIN_CHIP_COUNT><int>0</int><int>1</int>"), std::string::npos) << "saved at once";
  Box().BoxAdfinish();  // a second report
  EXPECT_EQ(HeXinCollection::Fragments(Data(), 1), 1);
  Box().Hide();  // gone before the opening ends: the fragment stays
  EXPECT_EQ(HeXinCollection::Fragments(Data(), 1), 1);

  // A video still playing when the box goes away pays nothing when it ends.
  host.SetVideoOutcome(VideoOutcome::Playing);
  // With the outcome set to Playing, the tap leaves the video running, so the box is already
  // hidden when EndVideo reports it as watched.
  Box().Show();
  Tap(&Box(), "btOpen");
  Box().Hide();
  host.EndVideo(VideoOutcome::Watched);
  Step(0.1);
  EXPECT_EQ(HeXinCollection::Fragments(Data(), 1), 1);
}

TEST_F(Cores, TheBoxCanBeRefusedOnlyAfterItsFirstSeconds) {
  Box().Show();
  EXPECT_FALSE(Visible(Find(&Box(), "btClose")));
  Step(View_box_hexin::kRefuseAfter + 0.1);
  Tap(&Box(), "btClose");
  EXPECT_FALSE(Box().IsShown());
  EXPECT_EQ(HeXinCollection::Fragments(Data(), 1), 0);
}

TEST_F(Cores, ALockedCoreIsPreviewedOnTheShipButClosingTheTabKeepsTheOwnedOne) {
  Data().HEXIN_POOL = {0, 2};
  // Core 1 holds 3 of its 6 fragments, which the count text below shows as (3/6). Core 2 is owned
  // through the pool, whatever its count.
  Data().HEXIN_CHIP_COUNT = {0, 3, 0, 0, 0, 0, 0};
  Tab().Show();
  Step(1.1);
  EXPECT_TRUE(Visible(Find(&Tab(), "Cell 1/cell_frame/cell_lock")));
  EXPECT_FALSE(Visible(Find(&Tab(), "Cell 2/cell_frame/cell_lock")));
  EXPECT_TRUE(Visible(Find(&Tab(), "Cell 1/cell_frame/cell_core/cell_hexin1")));
  EXPECT_FALSE(Visible(Find(&Tab(), "Cell 1/cell_frame/cell_core/cell_hexin0")));
  Tap(&Tab(), "Cell 1/cell_frame");
  EXPECT_EQ(ShipCore(), 1) << "the ship shows the locked core";
  EXPECT_EQ(Data().HEXIN_ID(), 0) << "but it is not equipped";
  EXPECT_NE(CountText().find("(3/6)"), std::string::npos);
  EXPECT_TRUE(Visible(&Tab().objChipIcon->GetGameObject()));
  GameDataManager::Instance()->Save();  // anything saving meanwhile keeps the owned core
  EXPECT_NE(SavedRecord().find("<HEXIN_ID>0</HEXIN_ID>"), std::string::npos);

  // Cell 6 is at the end of the list and is scrolled to before the tap. Its core has a fixed text
  // in place of a fragment count, because it comes with owning the others.
  Tab().scroller->SetScrollPosition(Tab().scroller->MaxScrollPosition());
  Tap(&Tab(), "Cell 6/cell_frame");
  EXPECT_EQ(CountText(), GetString(View_main_hexin::kLastCoreText));
  EXPECT_FALSE(Visible(&Tab().objChipIcon->GetGameObject()));

  Tab().Hide();
  EXPECT_EQ(Data().HEXIN_ID(), 0);
  EXPECT_EQ(ShipCore(), 0);

  // An owned core tapped, then a locked one: the owned one is kept.
  Tab().Show();
  // Core 2 is owned, so this tap equips it, while the tap on core 3 is just a preview. Closing
  // must therefore return to 2, not to the 0 equipped when the tab opened.
  Tap(&Tab(), "Cell 2/cell_frame");
  Tap(&Tab(), "Cell 3/cell_frame");
  Tab().Hide();
  engine_.StepFrame();  // saves are written at the frame's end
  EXPECT_EQ(Data().HEXIN_ID(), 2);
  EXPECT_EQ(ShipCore(), 2);
  EXPECT_NE(SavedRecord().find("<HEXIN_ID>2</HEXIN_ID>"), std::string::npos);
}

TEST_F(Cores, OwningCores0To5BringsCore6AndTheBoxHasNothingMoreToGive) {
  Data().HEXIN_POOL = {0, 1, 2, 3, 4};
  // Core 5 is one fragment short. A single box completes it, and with cores 0 to 5 owned core 6
  // follows at once, so the pool grows by two.
  Data().HEXIN_CHIP_COUNT = {0, 0, 0, 0, 0, HeXinMgr::hexin_unlock_count[5] - 1, 0};
  OpenOneBox();
  EXPECT_EQ(Data().HEXIN_POOL, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(HeXinMgr::RandomHeXinChip(), 0) << "the result screen's sign that no fragment is left";
  // The copy lets the last check show that a box with nothing to give leaves every count as it
  // was.
  const std::vector<int32_t> chips = Data().HEXIN_CHIP_COUNT;
  EXPECT_EQ(HeXinCollection::OpenCoreBox(*GameDataManager::Instance()), std::nullopt);
  EXPECT_EQ(Data().HEXIN_CHIP_COUNT, chips);
}

TEST_F(Cores, BackClosesTheTabKeepingTheOwnedCoreAndWaitsOnTheBoxUntilItMayBeRefused) {
  Tab().Show();
  Step(1.1);
  Tap(&Tab(), "Cell 1/cell_frame");  // locked: a preview
  RouteBackKey(ui->GetGameObject());
  EXPECT_FALSE(Tab().IsShown());
  EXPECT_EQ(Data().HEXIN_ID(), 0);

  Box().Show();
  RouteBackKey(ui->GetGameObject());
  EXPECT_TRUE(Box().IsShown()) << "not refusable yet";
  Step(View_box_hexin::kRefuseAfter + 0.1);
  RouteBackKey(ui->GetGameObject());
  EXPECT_FALSE(Box().IsShown());
}

}  // namespace
}  // namespace game::ui_test
