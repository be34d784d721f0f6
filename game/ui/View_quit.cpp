// Quitting goes through the engine's loop, so what closing the window keeps is kept here too.
#include "game/ui/View_quit.h"

#include "engine/Engine.h"
#include "game/ui/UIMananger.h"

namespace game {

void View_quit::Awake() {
  ClosablePanel::Awake();
  OnTap(Widget("bt_quit"), [this] { ClickQuitCallback(); });
}

void View_quit::Ask() {
  if (const UIMananger& ui = UIMananger::Required(); ui.view_quit) ui.view_quit->Show();
}

void View_quit::ClickQuitCallback() {
  PlayTapSound();
  Hide();
  engine::Engine::Current().RequestQuit();
}

}  // namespace game
