// The whole game in a headless world, driven through its screens by synthetic pointer taps.
#pragma once

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "game/data/SaveTool.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_logo.h"
#include "tests/level/LevelWorld.h"

#include <sstream>
#include <string>
#include <string_view>

namespace game::ui_test {

class ScreenWorld : public level_test::LevelWorld {
 public:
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
};

}  // namespace game::ui_test
