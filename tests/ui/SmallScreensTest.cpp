// The logo, the time-level panel, the short message and the toggle that reports every tap.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameStrings.h"
#include "game/core/RecordingHost.h"
#include "game/data/GameDataManager.h"
#include "game/ui/Toggle_Self.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_prompt.h"
#include "game/ui/View_timeLevel.h"
#include "tests/ui/ScreenWorld.h"

#include <array>

namespace game::ui_test {
namespace {

// The host is there before the game starts, to see the logo's call.
struct WithHost {
  WithHost() { HostActivity::SetCurrent(&host); }
  ~WithHost() { HostActivity::SetCurrent(nullptr); }
  RecordingHost host;
};

// The order of the bases matters. WithHost is constructed first, so the host is current while
// ScreenWorld builds the screens, and it is destroyed last, so the host outlives the world that
// calls it.
class SmallScreens : public WithHost, public ScreenWorld {
 public:
  // Every screen but `keep` hidden, so that taps reach it whatever else the start opened.
  void HideAllBut(const ViewPanel* keep) {
    for (int i = 0; i < ui->GetTransform().ChildCount(); ++i) {
      engine::GameObject& panel = ui->GetTransform().GetChild(i)->GetGameObject();
      // Panels are compared by the address of their object, and a null `keep` hides every one of
      // them.
      if (keep == nullptr || &panel != &keep->GetGameObject()) panel.SetActive(false);
    }
  }
};

TEST_F(SmallScreens, TheLogoHidesTheSplashAndLeadsToTheMainScreenOnATapAfterHalfASecond) {
  ASSERT_TRUE(ui->view_logo->IsShown());
  HideAllBut(ui->view_logo.Get());  // the player closed today's reward, which lay above the logo
  Step(0.2);
  EXPECT_EQ(host.CountOf("HideSplash"), 1);
  Tap(ui->view_logo.Get(), "back");
  EXPECT_TRUE(ui->view_logo->IsShown()) << "too early";
  EXPECT_FALSE(ui->view_main->IsShown());

  // Together with the 0.2 s before, this passes the half second, so the same tap that was ignored
  // now counts.
  Step(0.4);
  Tap(ui->view_logo.Get(), "back");
  EXPECT_FALSE(ui->view_logo->IsShown());
  EXPECT_TRUE(ui->view_main->IsShown());
}

TEST_F(SmallScreens, TheTimeLevelPanelPopsInAndItsCloseButtonHidesIt) {
  HideAllBut(nullptr);
  ui->view_timeLevel->Show();
  const engine::GameObject& panel = *Find(ui->view_timeLevel.Get(), "panel");
  // No frame has run since Show, so this sees the start of the pop, before the panel grows to full
  // size within 0.3 s.
  EXPECT_LT(panel.GetTransform().LocalScale().x, 0.5f);
  Step(0.3);
  EXPECT_EQ(panel.GetTransform().LocalScale(), engine::Vector3::One());
  Tap(ui->view_timeLevel.Get(), "bt_close");
  EXPECT_FALSE(ui->view_timeLevel->IsShown());
}

// The second message comes 1.0 s after the first. At 2.0 s it must still be there, though the
// first one's time is over, and at 2.6 s it must be gone, so a message lasts between 1.0 and 1.6 s
// counted from its own start.
TEST_F(SmallScreens, AShortMessagePopsInAndAFreshOneKeepsItsFullTime) {
  View_prompt& prompt = *View_prompt::Instance();
  EXPECT_FALSE(prompt.IsShown()) << "it hides itself when created";
  prompt.ShowDialog("one");
  EXPECT_TRUE(prompt.IsShown());
  EXPECT_EQ(prompt.GetTransform().LocalScale(), prompt.size);
  Step(1.0);
  EXPECT_EQ(prompt.GetTransform().LocalScale(), engine::Vector3::One());
  prompt.ShowDialog("two");
  EXPECT_EQ(prompt.GetGameObject().GetComponentInChildren<engine::Text>()->GetText(), "two");
  Step(1.0);
  EXPECT_TRUE(prompt.IsShown()) << "the first message's hide must not cut the second short";
  Step(0.6);
  EXPECT_FALSE(prompt.IsShown());
}

// The world only raises the event; the short message tells the player.
TEST_F(SmallScreens, AFailedSaveTellsThePlayerThatProgressCannotBeSaved) {
  HideAllBut(nullptr);
  // With its folder gone the save has nowhere to write, which makes Save return false and raise
  // the event.
  std::filesystem::remove_all(data_.Path());
  EXPECT_FALSE(GameDataManager::Instance()->Save());
  const View_prompt& prompt = *View_prompt::Instance();
  ASSERT_TRUE(prompt.IsShown());
  EXPECT_EQ(prompt.GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
            GetString(View_prompt::kSaveFailedText));
}

TEST_F(SmallScreens, AToggleSelfReportsEveryTapAlsoWhenItStaysOn) {
  engine::Scene& scene = engine_.GetScene();
  engine::GameObject& row = scene.CreateObject("row", &ui->GetGameObject());
  row.AddComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 200.0f});
  engine::ToggleGroup& group = *row.AddComponent<engine::ToggleGroup>();
  std::array<Toggle_Self*, 2> cells{};
  std::array<int, 2> taps{};
  for (size_t i = 0; i < cells.size(); ++i) {
    engine::GameObject& cell = scene.CreateObject("cell", &row);
    engine::RectTransform& place = *cell.AddComponent<engine::RectTransform>();
    place.SetSizeDelta({200.0f, 200.0f});
    // The cells are 200 wide with their places 300 apart, which leaves a gap of 100, so a tap on
    // the middle of one cannot reach the other.
    place.SetAnchoredPosition({i == 0 ? -150.0f : 150.0f, 0.0f});
    cell.AddComponent<engine::UiImage>();
    cells[i] = cell.AddComponent<Toggle_Self>();
    // The starting state is set before the cell joins the group and has a listener, so both counts
    // begin at 0.
    cells[i]->SetIsOnWithoutNotify(i == 0);
    cells[i]->SetGroup(&group);
    // The index is captured by value, because the loop variable is gone when the tap comes. The
    // counts are captured by reference, so no tap may follow once the test body has returned.
    cells[i]->toggleClickEvent.AddListener([&taps, i] { ++taps[i]; });
  }
  Tap(&cells[0]->GetGameObject());
  // The cell is already on, so its state does not change, yet the tap must still be counted,
  // giving 2 and 0.
  Tap(&cells[0]->GetGameObject());
  EXPECT_EQ(taps, (std::array<int, 2>{2, 0}));
  EXPECT_TRUE(cells[0]->IsOn()) << "the group keeps one on";
  Tap(&cells[1]->GetGameObject());
  EXPECT_EQ(taps, (std::array<int, 2>{2, 1}));
  EXPECT_TRUE(cells[1]->IsOn());
  EXPECT_FALSE(cells[0]->IsOn());
}

}  // namespace
}  // namespace game::ui_test
