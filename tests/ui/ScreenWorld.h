// The world and its screens in a headless engine, driven through the screens by synthetic pointer
// taps: the scene start-up builds around the root, with the game-wide values in the root's place.
#pragma once

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "game/data/SaveTool.h"
#include "game/ui/ScreenScene.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_game.h"
#include "game/ui/View_gameblack.h"
#include "game/ui/View_main.h"
#include "game/ui/View_over.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_teach.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "tests/level/LevelWorld.h"

#include <sstream>
#include <string>
#include <string_view>

namespace game::ui_test {

inline void BuildScreens() {
  ScreenScene::RegisterResources();
  engine::GameObject& root = engine::Engine::Current().GetScene().CreateObject("World");
  root.AddComponent<GameValues>();
  EXPECT_TRUE(WorldScene::Start(root).ok);
  EXPECT_EQ(ScreenScene::Build(), "");
}

class ScreenWorld : public level_test::LevelWorld {
 public:
  ScreenWorld() : ScreenWorld(&BuildScreens) {}
  explicit ScreenWorld(void (*build)()) : LevelWorld(build), ui(UIMananger::Instance()) {}

  // As the main screen's start area does it.
  void Enter(int32_t p_lv) {
    ui->view_game->Show();
    level->EnterLevel(p_lv);
  }
  // A press and a release on the middle of `widget`, one frame each, as a finger taps it. The tap
  // reaches whatever widget is topmost there, as on a phone.
  void Tap(const engine::GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    const engine::Vector2 at = engine::Canvas::ScreenPointOf(*widget);
    engine::Input::Press(at);
    engine_.StepFrame();
    engine::Input::Release(at);
    engine_.StepFrame();
  }
  // A widget of a screen by name or path, as the screen's layout names it.
  engine::GameObject* Find(const engine::Behaviour* screen, std::string_view path) {
    return screen != nullptr ? engine::UiLayout::FindObject(screen->GetGameObject(), path) : nullptr;
  }
  void Tap(const engine::Behaviour* screen, std::string_view path) { Tap(Find(screen, path)); }
  // The logo and today's login reward, which the screen manager shows at start, are taken away as
  // the player's taps would take them.
  void ClearTheStart() {
    ui->view_logo->Hide();
    ui->view_loginReward->Hide();
  }
  // The save file as `gearfall save show` prints it.
  std::string SavedRecord() const {
    std::ostringstream out;
    std::ostringstream err;
    SaveTool::SaveShow(data_.Path(), out, err);
    return out.str();
  }
  // Visible to a player: it and every parent shown.
  static bool Visible(const engine::GameObject* widget) { return widget != nullptr && widget->ActiveInHierarchy(); }

  UIMananger* ui = nullptr;
};

}  // namespace game::ui_test
