// The screens' panels: built once from their layouts, all hidden, shown and hidden by the flow.
#include "game/ui/UIMananger.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DateTime.h"
#include "game/data/GameDataManager.h"
#include "game/data/LoginCycle.h"
#include "game/ui/FocusPause.h"
#include "game/ui/LevelScreens.h"
#include "game/ui/View_Self.h"
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_main_hexin.h"
#include "game/ui/View_game.h"
#include "game/ui/View_gameblack.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "game/ui/View_lottery.h"
#include "game/ui/View_main.h"
#include "game/ui/View_money.h"
#include "game/ui/View_over.h"
#include "game/ui/View_prompt.h"
#include "game/ui/View_quit.h"
#include "game/ui/View_rateUs.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_set.h"
#include "game/ui/View_share.h"
#include "game/ui/View_teach.h"
#include "game/ui/View_teach_bt.h"
#include "game/ui/View_timeLevel.h"
#include "game/ui/View_yamaxun.h"

namespace game {

// Builds the screens' panels under one object and brings up the first of them. CreateScreens adds
// this component, fills its panel references and attaches the helpers that watch the focus and the
// level. Start relies on those references when it wakes the shared screens and opens the logo and
// the login reward. The instance is registered from Awake until OnDestroy.
void UIMananger::Awake() { RegisterInstance(this); }

void UIMananger::OnDestroy() { UnregisterInstance(this); }

// Once before the first frame: the screens others reach by their own instance come to life (and hide
// themselves), the logo shows, and the login reward above it unless today's was taken.
void UIMananger::Start() {
  // The list names its type because each Get() returns a different class, and a bare brace list
  // could not settle on one.
  for (ViewPanel* panel : std::initializer_list<ViewPanel*>{view_geWuQi.Get(), view_teach.Get(), view_teach_bt.Get(),
                                                            view_prompt.Get(), view_money.Get(), view_yaMaXun.Get()}) {
    if (panel != nullptr) panel->Show();
  }
  if (view_logo) view_logo->Show();
  const GameDataManager& manager = GameDataManager::Required();
  const GameData& data = manager.gameData;
  // Leaves before auto_ is touched, so the flag is raised here only on a day whose reward is still
  // due.
  if (!LoginCycle::RewardDue(data, DateTime::Now())) return;
  if (view_loginReward) view_loginReward->Show();
  View_loginReward::auto_ = true;
}

UIMananger& UIMananger::CreateScreens(engine::GameObject& parent) {
  engine::GameObject& screens = parent.GetScene().CreateObject("UIMananger", &parent);
  engine::RectTransform& cover = *screens.AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with no extra size stretch the object over its whole parent, so
  // the panels under it can fill the canvas.
  cover.SetAnchorMin({0.0f, 0.0f});
  cover.SetAnchorMax({1.0f, 1.0f});
  cover.SetSizeDelta({0.0f, 0.0f});
  UIMananger& ui = *screens.AddComponent<UIMananger>();
  // On the screens' own object rather than on a panel, so hiding a panel does not switch it off.
  screens.AddComponent<FocusPause>();
  // Bottom to top: the full screens, the overlays on them, then the pop-ups.
  ui.view_main = &ViewPanel::Create<View_main>(screens, "View_main");
  ui.view_game = &ViewPanel::Create<View_game>(screens, "View_game");
  ui.view_over = &ViewPanel::Create<View_over>(screens, "View_over");
  ui.view_gameBlack = &ViewPanel::Create<View_gameblack>(screens, "View_gameblack");
  // Called while the overlay is still hidden, so it listens without having been shown first.
  ui.view_gameBlack->ListenToTheShip();
  ui.view_revive = &ViewPanel::Create<View_revive>(screens, "View_revive");
  ui.view_set = &ViewPanel::Create<View_set>(screens, "View_set");
  ui.view_timeLevel = &ViewPanel::Create<View_timeLevel>(screens, "View_timeLevel");
  ui.view_lottery = &ViewPanel::Create<View_lottery>(screens, "View_lottery");
  ui.view_money = &ViewPanel::Create<View_money>(screens, "View_money");
  ui.view_yaMaXun = &ViewPanel::Create<View_yamaxun>(screens, "View_yamaxun");
  ui.view_main_hexin = &ViewPanel::Create<View_main_hexin>(screens, "View_main_hexin");
  ui.view_box_hexin = &ViewPanel::Create<View_box_hexin>(screens, "View_box_hexin");
  ui.view_sell = &ViewPanel::Create<View_Self>(screens, "View_Self");
  ui.view_rate = &ViewPanel::Create<View_rateUs>(screens, "View_rateUs");
  ui.view_share = &ViewPanel::Create<View_share>(screens, "View_share");
  ui.view_logo = &ViewPanel::Create<View_logo>(screens, "View_logo");
  // Made after the logo so that it draws above it: Start shows both at once. Moving it earlier
  // would put the login reward behind the logo.
  ui.view_loginReward = &ViewPanel::Create<View_loginReward>(screens, "View_loginReward");
  ui.view_teach = &ViewPanel::Create<View_teach>(screens, "View_teach");
  ui.view_teach_bt = &ViewPanel::Create<View_teach_bt>(screens, "View_teach_bt");
  // After the login reward and the other reward screens, so the pop-up lies over the screen that
  // paid the reward.
  ui.view_geWuQi = &ViewPanel::Create<View_getWuQi>(screens, "View_getWuQi");
  ui.view_quit = &ViewPanel::Create<View_quit>(screens, "View_quit");
  // Last of the panels, so a prompt is drawn over all the others.
  ui.view_prompt = &ViewPanel::Create<View_prompt>(screens, "View_prompt");
  // Needs the level manager to exist already. The panels are in place by now, so an event finds
  // its screen from the start.
  LevelScreens::Attach(ui);
  return ui;
}

// Names the first required panel whose layout failed: if both did, the answer is
// "UI/View_main.xml". An empty reference is passed over and not reported.
std::string UIMananger::BrokenRequiredLayout() const {
  for (const ViewPanel* required :
       {static_cast<const ViewPanel*>(view_main.Get()), static_cast<const ViewPanel*>(view_over.Get())}) {
    if (required != nullptr && !required->LayoutBuilt()) return "UI/" + required->GetGameObject().Name() + ".xml";
  }
  return {};
}

}  // namespace game
