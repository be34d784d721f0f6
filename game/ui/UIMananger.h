// Holds one panel per screen and shows or hides them for the level flow and the screens.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace game {

class ViewPanel;
class View_game;
class View_gameblack;
class View_main;
class View_over;
class View_revive;
class View_set;
class View_teach;

class UIMananger : public engine::Behaviour, public SingleInstance<UIMananger> {
 public:
  engine::Ref<ViewPanel> view_logo;
  engine::Ref<View_main> view_main;
  engine::Ref<View_game> view_game;
  engine::Ref<View_gameblack> view_gameBlack;  // the slow-motion overlay
  engine::Ref<View_revive> view_revive;
  engine::Ref<View_over> view_over;
  engine::Ref<View_teach> view_teach;
  engine::Ref<View_set> view_set;

  void Awake() override;
  void OnDestroy() override;

  // The screens' object with every panel under it, all hidden.
  static UIMananger& CreateScreens(engine::GameObject* parent = nullptr);
};

}  // namespace game
