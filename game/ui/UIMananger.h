// Holds one panel per screen, wakes the screens that others reach through their own instance, shows
// the logo and, until the day's reward is taken, the login reward.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace game {

class View_Self;
class View_box_hexin;
class View_game;
class View_gameblack;
class View_getWuQi;
class View_logo;
class View_loginReward;
class View_lottery;
class View_main;
class View_main_hexin;
class View_money;
class View_over;
class View_prompt;
class View_quit;
class View_rateUs;
class View_revive;
class View_set;
class View_share;
class View_teach;
class View_teach_bt;
class View_timeLevel;
class View_yamaxun;

class UIMananger : public engine::Behaviour, public SingleInstance<UIMananger> {
 public:
  engine::Ref<View_logo> view_logo;
  engine::Ref<View_main> view_main;
  engine::Ref<View_game> view_game;
  engine::Ref<View_over> view_over;
  engine::Ref<View_getWuQi> view_geWuQi;  // the reward pop-up
  engine::Ref<View_set> view_set;
  engine::Ref<View_revive> view_revive;
  engine::Ref<View_timeLevel> view_timeLevel;
  engine::Ref<View_gameblack> view_gameBlack;  // the slow-motion overlay
  engine::Ref<View_teach> view_teach;
  engine::Ref<View_teach_bt> view_teach_bt;
  engine::Ref<View_prompt> view_prompt;
  engine::Ref<View_loginReward> view_loginReward;
  engine::Ref<View_lottery> view_lottery;
  engine::Ref<View_money> view_money;
  engine::Ref<View_yamaxun> view_yaMaXun;
  engine::Ref<View_rateUs> view_rate;
  engine::Ref<View_share> view_share;
  engine::Ref<View_box_hexin> view_box_hexin;    // the core box
  engine::Ref<View_main_hexin> view_main_hexin;  // the cores tab
  engine::Ref<View_Self> view_sell;              // the sell confirmation
  engine::Ref<View_quit> view_quit;              // asked before quitting

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The screens' object with every panel under it, all hidden, in drawing order (later on top).
  static UIMananger& CreateScreens(engine::GameObject& parent);
  // The layout file of a screen the game cannot be played without (the main and the result screen)
  // that could not be built; empty when all were.
  std::string BrokenRequiredLayout() const;
};

}  // namespace game
