// The screens' panels: built once, all hidden, shown and hidden by the flow.
#include "game/ui/UIMananger.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewHint.h"
#include "game/ui/View_game.h"
#include "game/ui/View_gameblack.h"
#include "game/ui/View_main.h"
#include "game/ui/View_over.h"
#include "game/ui/View_revive.h"
#include "game/ui/View_set.h"
#include "game/ui/View_teach.h"
#include "game/ui/ViewPanel.h"

namespace game {

namespace {

template <typename T>
T* AddPanel(engine::GameObject& screens, const char* name) {
  engine::GameObject& panel = engine::Engine::Current().GetScene().CreateObject(name, &screens);
  T* view = panel.AddComponent<T>();
  panel.SetActive(false);
  return view;
}

}  // namespace

void UIMananger::Awake() { RegisterInstance(this); }

void UIMananger::OnDestroy() { UnregisterInstance(this); }

UIMananger& UIMananger::CreateScreens(engine::GameObject* parent) {
  engine::GameObject& screens = engine::Engine::Current().GetScene().CreateObject("UIMananger", parent);
  UIMananger& ui = *screens.AddComponent<UIMananger>();
  ui.view_logo = AddPanel<ViewPanel>(screens, "View_logo");
  View_main& main = *AddPanel<View_main>(screens, "View_main");
  main.text_start = &ViewHint::Add(main.GetGameObject());
  ui.view_main = &main;
  ui.view_game = AddPanel<View_game>(screens, "View_game");
  ui.view_gameBlack = AddPanel<View_gameblack>(screens, "View_gameblack");
  ui.view_revive = AddPanel<View_revive>(screens, "View_revive");
  View_over& over = *AddPanel<View_over>(screens, "View_over");
  over.text_tap = &ViewHint::Add(over.GetGameObject());
  ui.view_over = &over;
  ui.view_teach = AddPanel<View_teach>(screens, "View_teach");
  View_set& settings = *AddPanel<View_set>(screens, "View_set");
  settings.text_paused = &ViewHint::Add(settings.GetGameObject());
  ui.view_set = &settings;
  return ui;
}

}  // namespace game
